// The language window, the first the program opens: the learner chooses English or
// Magyar for every window after it, and the about window comes up as the splash
// while the main window is made.

#include "shell/languagewindow.h"

#include "data/runvalues.h"
#include "shell/accessibility.h"
#include "shell/appearance.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/pictures.h"
#include "shell/workinglanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace zv {

namespace {

QLabel* welcomeLabel(const QString& text, QWidget* parent, int top)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont("MS Sans Serif", 9.75, true));
    paintLabel(label, bgrColor(0x00808080), Qt::white, false);
    label->setGeometry(twipsRect(1080, top, 2910, 330));
    return label;
}

// Two columns of three: the buttons in the order of their names, each with its flag to the left.
constexpr std::array<int, 6> columns {0, 0, 0, 1, 1, 1};
constexpr std::array<int, 6> rows {0, 1, 2, 1, 0, 2};

int left(size_t i)
{
    return columns[i] == 0 ? 225 : 2535;
}

int top(size_t i)
{
    return 420 + rows[i] * 720;
}

QPushButton* languageButton(QWidget* frame, const char* name, const char16_t* caption, size_t i)
{
    QPushButton* button = designButton(frame, name, twipsRect(left(i) + 570, top(i), 1455, 495));
    button->setText(QString::fromUtf16(caption));
    return button;
}

// A caption over an etched frame. Drawn here rather than by a group box: the style
// draws a group box's frame from an image, whose loading brings in every image
// plugin, and the box measures its title when it is built, before the window shows.
class CaptionedFrame : public QWidget {
public:
    CaptionedFrame(const QString& caption, QWidget* parent)
        : QWidget(parent)
        , m_caption(caption)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true);
        const QRect title(8, 0, metrics.horizontalAdvance(m_caption) + 4, metrics.height());
        painter.fillRect(title, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(title, Qt::AlignCenter, m_caption);
    }

private:
    QString m_caption;
};

} // namespace

LanguageWindow::LanguageWindow()
    : Window(designName)
    , m_turtle(new QLabel(clientArea()))
    , m_welcome(welcomeLabel("Welcome to", clientArea(), 240))
    , m_title(welcomeLabel("ZELVANO HUNGARIAN", clientArea(), 600))
    , m_languageFrame(new CaptionedFrame("Please select the working language:", clientArea()))
    , m_englishButton(languageButton(m_languageFrame, "Command1", u"&English", 0))
    , m_frenchButton(languageButton(m_languageFrame, "Command2", u"&Français", 1))
    , m_germanButton(languageButton(m_languageFrame, "Command3", u"&Deutsch", 2))
    , m_italianButton(languageButton(m_languageFrame, "Command4", u"&Italiano", 3))
    , m_spanishButton(languageButton(m_languageFrame, "Command5", u"E&spańol", 4))
    , m_magyarButton(languageButton(m_languageFrame, "Command6", u"&Magyar", 5))
{
    setWindowTitle("Zelvano Hungarian");
    setFont(designFont("MS Sans Serif", 8.25, true));
    setBackground(bgrColor(0x00808080));
    setClientSize(twipsSize(5070, 3765));

    m_turtle->setObjectName("Image1");
    m_turtle->setGeometry(twipsRect(120, 120, 900, 810));
    m_turtle->setPixmap(turtlePicture(0, m_turtle->size()));
    hideFromReaders(m_turtle);
    m_welcome->setObjectName("Label3");
    m_title->setObjectName("Label1");

    m_languageFrame->setObjectName("Label2");
    m_languageFrame->setGeometry(twipsRect(120, 1080, 4830, 2550));
    QPalette white = m_languageFrame->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_languageFrame->setPalette(white);

    const std::array<QPushButton*, 6> buttons {
        m_englishButton, m_frenchButton, m_germanButton, m_italianButton, m_spanishButton, m_magyarButton};
    const std::array<Flag, 6> flags {
        Flag::English, Flag::French, Flag::German, Flag::Italian, Flag::Spanish, Flag::Hungarian};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setEnabled(buttons[i] == m_englishButton || buttons[i] == m_magyarButton);
        m_flagPictures[i] = new QLabel(m_languageFrame);
        m_flagPictures[i]->setObjectName(QStringLiteral("Image(%1)").arg(i));
        m_flagPictures[i]->setGeometry(twipsRect(left(i), top(i) + 82, 480, 330));
        m_flagPictures[i]->setPixmap(flagPicture(flags[i], m_flagPictures[i]->size()));
        // The button beside it names the language.
        hideFromReaders(m_flagPictures[i]);
    }

    connect(m_englishButton, &QPushButton::clicked, this, [this] { chooseLanguage(englishBase); });
    connect(m_magyarButton, &QPushButton::clicked, this, [this] { chooseLanguage(hungarianBase); });
}

void LanguageWindow::load()
{
    centerOnScreen(this);
    makeTopmost(this);
    emit moveRequested(Move::ShowBackdrop);
}

void LanguageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        endProgram();
        return;
    }
    Window::keyPressEvent(event);
}

void LanguageWindow::endProgram()
{
    emit moveRequested(Move::ExitProgram);
}

void LanguageWindow::chooseLanguage(int base)
{
    setWorkingLanguage(base);
    setCursor(Qt::WaitCursor);
    emit moveRequested(Move::ShowSplash);
}

} // namespace zv
