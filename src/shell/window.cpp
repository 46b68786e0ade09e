#include "shell/window.h"

#include "data/datafilecheck.h"
#include "data/recordsource.h"
#include "shell/accessibility.h"
#include "shell/accesskeys.h"
#include "shell/appearance.h"
#include "shell/dialogs.h"
#include "shell/nocontrolbox.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv {

Window::Window(const char* designName)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_client(new QWidget(this))
{
    installAccessibleInterfaces();
    setObjectName(designName);
    m_client->setObjectName("clientArea");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
}

QMenuBar* Window::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        // Menus keep the system's menu font, whatever font the window's controls use.
        m_menuBar->setFont(QApplication::font(m_menuBar));
        layout()->setMenuBar(m_menuBar);
        paintMenuBar();
    }
    return m_menuBar;
}

// The menu bar is part of the window: its background, with a text that reads on it.
void Window::paintMenuBar()
{
    if (!m_menuBar)
        return;
    const QColor background = palette().color(QPalette::Window);
    QPalette colours = m_menuBar->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, readableTextOn(background));
    colours.setColor(QPalette::ButtonText, readableTextOn(background));
    m_menuBar->setPalette(colours);
}

void Window::setClientSize(const QSize& size)
{
    m_client->setFixedSize(size);
    setFixedSize(size.width(), size.height() + menuBarHeight());
}

int Window::menuBarHeight() const
{
    if (!m_menuBar)
        return 0;
    // Menus often get their captions only when the window loads, after its size
    // is fixed; a bar without captions claims too little, so measure one with a
    // caption, once for each font.
    static QHash<QString, int> captionedHeights;
    const QString font = m_menuBar->font().key();
    if (!captionedHeights.contains(font)) {
        QMenuBar captioned;
        captioned.setFont(m_menuBar->font());
        captioned.addMenu("&M");
        captionedHeights.insert(font, captioned.sizeHint().height());
    }
    return qMax(m_menuBar->sizeHint().height(), captionedHeights.value(font));
}

void Window::setBackground(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    paintMenuBar();
}

void Window::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // A key starts at the window's focused control (or the window itself) and may
    // travel up from there; the preview sees it once, at its first receiver.
    if (event->type() == QEvent::KeyPress) {
        QWidget* firstReceiver = focusWidget() ? focusWidget() : this;
        if (watched == firstReceiver)
            previewKey(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

void Window::runLoadHandling()
{
    load();
    // The load gave the window its captions.
    giveMenusTheirAccessKeys(this);
    openRecordSources(false);
}

bool Window::reopenRecordSources()
{
    return openRecordSources(true);
}

bool Window::openRecordSources(bool onlyThoseNotOpen)
{
    // Sources over one data file fail for one reason: the learner hears it once.
    QStringList reported;
    for (RecordSource* source : findChildren<RecordSource*>())
        if (!source->databaseName().isEmpty() && !(onlyThoseNotOpen && source->isOpen())) {
            try {
                source->open();
            } catch (const StoreError& error) {
                if (!reported.contains(error.message())) {
                    reported << error.message();
                    recordSourceFailed(error);
                }
            }
        }
    return reported.isEmpty();
}

void Window::recordSourceFailed(const StoreError& error)
{
    dialogs().message(this, dataFileErrorText(error), windowTitle(), MessageIcon::Critical);
}

void Window::showEvent(QShowEvent* event)
{
    // Qt writes the window manager's hints again whenever the flags change (as
    // entering the always-on-top layer does), so they are set at every show.
    removeControlBox(this);
    // The focus frame tells the learner which control Enter presses, from the moment a
    // window opens; styles draw it only in a window whose focus has moved by keyboard,
    // which a change of the flags forgets.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

// A window the program hides keeps no picture of itself: the main window waits hidden
// behind every task, and its picture alone is half a megabyte. Qt makes and paints a new
// one at the next show.
void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && backingStore())
        backingStore()->resize(QSize(0, 0));
}

// A key no control took. Enter presses the window's default button, as in a dialog, and Esc
// its way out; in a window whose only button is OK, both press it.
void Window::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QPushButton* pressed = nullptr;
    if (plain && key == Qt::Key_Escape)
        pressed = m_escapeButton;
    else if (plain && enter)
        pressed = m_okButton ? m_okButton : defaultButton();
    if (pressed && pressed->isVisible() && pressed->isEnabled()) {
        pressed->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPushButton* Window::defaultButton() const
{
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isDefault())
            return button;
    return nullptr;
}

void Window::closeEvent(QCloseEvent* event)
{
    // The registry alone destroys windows; a request from outside goes the window's own way.
    event->ignore();
    closeRequested();
}

} // namespace zv
