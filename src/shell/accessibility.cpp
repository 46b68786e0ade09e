#include "shell/accessibility.h"

#include "data/texttable.h"
#include "shell/clicklabel.h"
#include "shell/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <map>

namespace zv {

namespace {

constexpr LocalizedText blankWord {u"blank", u"üres hely", u"espacio en blanco", u"blanc"};

// A "click here" label: a link whose press action is the learner's click.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text().simplified();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

constexpr char decorationProperty[] = "zvDecoration";
constexpr char notificationProperty[] = "zvNotification";

// A control that only decorates: present in the tree, but not shown to a reader.
class DecorationInterface : public QAccessibleWidget {
public:
    explicit DecorationInterface(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* programInterface(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<Window*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* frame = qobject_cast<GroupingFrame*>(object))
        return new QAccessibleWidget(frame, QAccessible::Grouping);
    if (auto* label = qobject_cast<ClickLabel*>(object); label && label->actsAsLink())
        return new LinkInterface(label);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(decorationProperty).toBool())
        return new DecorationInterface(widget);
    if (widget && widget->property(notificationProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// The texts said during the running handler, by topic.
struct PendingAnnouncement {
    std::map<Topic, QString> parts;
    QPointer<QWidget> window; // where the texts were said
    bool scheduled = false;
    QPointer<QWidget> described; // the control that carries the last announcement
    // Whether the focus has moved since the last announcement: a reader then speaks the
    // description with the newly focused control, and a notification would say it twice.
    bool focusMoved = false;
};

PendingAnnouncement& pending()
{
    static PendingAnnouncement announcement;
    return announcement;
}

// Readers such as Orca pass over a changed description but speak a notification as it
// appears: each window has an empty one of a pixel, outside its client area, that
// appears again with every announcement as its name.
void notify(QWidget* window, const QString& text)
{
    auto* notification
        = window->findChild<QWidget*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!notification) {
        // Marked before it joins the window, which readers may ask about it at once.
        notification = new QWidget;
        notification->setObjectName(QStringLiteral("announcement"));
        notification->setProperty(notificationProperty, true);
        notification->setAttribute(Qt::WA_TransparentForMouseEvents);
        notification->setParent(window);
        notification->setGeometry(0, 0, 1, 1);
    }
    notification->hide();
    notification->setAccessibleName(text);
    notification->show();
}

void deliverAnnouncement()
{
    PendingAnnouncement& announcement = pending();
    announcement.scheduled = false;
    // Everything said was withdrawn again.
    if (announcement.parts.empty())
        return;
    QStringList texts;
    for (const auto& [topic, text] : announcement.parts)
        texts << text;
    announcement.parts.clear();
    // Cleared first, so that the same text said again on the same control is a change a reader hears.
    if (announcement.described)
        announcement.described->setAccessibleDescription({});
    // The window's own focus, which is the reader's focus whenever the window is active.
    QWidget* window = announcement.window;
    QWidget* focus = window && window->focusWidget() ? window->focusWidget() : window;
    announcement.described = focus;
    const QString text = texts.join(QStringLiteral(". "));
    if (focus)
        focus->setAccessibleDescription(text);
    if (window && !announcement.focusMoved)
        notify(window, text);
    announcement.focusMoved = false;
}

} // namespace

void installAccessibleInterfaces()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(programInterface);
    static const bool followingFocus
        = QObject::connect(qApp, &QApplication::focusChanged, qApp, [] { pending().focusMoved = true; });
    Q_UNUSED(followingFocus);
}

void hideFromReaders(QWidget* control)
{
    control->setProperty(decorationProperty, true);
}

void announce(QWidget* from, Topic topic, const QString& text)
{
    PendingAnnouncement& announcement = pending();
    announcement.window = from->window();
    if (!announcement.scheduled) {
        announcement.scheduled = true;
        QTimer::singleShot(0, qApp, deliverAnnouncement);
    }
    announcement.parts[topic] = text;
}

void withdrawAnnouncement(Topic topic)
{
    pending().parts.erase(topic);
}

QString spokenSentence(const QString& sentence)
{
    const QString word = QLatin1Char(' ') + localized(blankWord) + QLatin1Char(' ');
    return QString(sentence).replace(QStringLiteral("..."), word).replace(QChar(0x2026), word).simplified();
}

} // namespace zv
