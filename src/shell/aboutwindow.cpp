// The about window: the program's title, credit and information message. At start-up
// it is the splash that stays on screen while the main window is made.

#include "shell/aboutwindow.h"

#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/accesskeys.h"
#include "shell/appearance.h"
#include "shell/clicklabel.h"
#include "shell/dialogs.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace zv {

namespace {

// The information message, fixed Hungarian text in every working language.
const char16_t informationParagraph[]
    = u"Ez a program egy készülő magyar nyelvi programcsomag egyik részének próbaváltozata. "
      u"Jelenlegi formájában szabadon másolható, továbbadható és terjeszthető, ingyenesen, és csakis "
      u"ingyenesen. Letölthető a https://zelvano.example.org/letoltes címről. A készítő semmiféle "
      u"felelősséget nem vállal a telepítés vagy a használat közben esetleg előforduló hibákért. "
      u"A program Linux alatt futó Qt-alkalmazás; a Debian-csomagjából telepíthető az apt paranccsal, "
      u"vagy a forráskódjából fordítható le. Az adatfájl (zv_data.mdb) a program mellett van; ha a "
      u"program könyvtára nem írható (a telepített programé ilyen), a program az első indításkor saját "
      u"másolatot készít róla a felhasználónak (~/.local/share/zelvano/zv_data.mdb), és azon dolgozik. "
      u"A programmal és a nyelvi anyaggal kapcsolatos minden megjegyzést, javaslatot és tanácsot "
      u"köszönettel fogadunk.";
// The contact lines; their leading blanks roughly centre them.
const char16_t creditLine[] = u"      Zelvano Hungarian projekt, Nyelvoktató Műhely, szoftvercsoport";
const char16_t postalLine[] = u"              1111 Budapest, Példa utca 1.";
const char16_t emailLine[] = u"               zelvano@example.org";

// Makes a hidden label that only stores one frame of the animation; showNextFrame() copies its
// picture to the visible label. The holders stand side by side, at 240, 1440 and 2640 twips for
// steps 0, 1 and 2, and have the size given to m_animation, 1095 by 975.
QLabel* frameHolder(QWidget* parent, const char* name, int step)
{
    auto* holder = new QLabel(parent);
    holder->setObjectName(name);
    holder->setGeometry(twipsRect(240 + step * 1200, 3150, 1095, 975));
    holder->setPixmap(turtlePicture(step, holder->size()));
    holder->hide();
    hideFromReaders(holder);
    return holder;
}

// The timer comes back stopped, so nothing ticks while the window is being built; load() starts
// it. It repeats until stopped, and its parent deletes it.
QTimer* timer(QObject* parent, const char* name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

// The panel is made before the labels that take it as their parent, so the order of the members in
// the class matters. Texts that depend on the working language are left to localizeAboutWindow().
AboutWindow::AboutWindow()
    : Window(designName)
    , m_panel(new QFrame(clientArea()))
    , m_title(new QLabel(m_panel))
    , m_animation(new QLabel(m_panel))
    , m_credit(new QLabel(m_panel))
    , m_placeAndYear(new QLabel(m_panel))
    , m_informationHint(new QLabel(m_panel))
    , m_informationPicture(new ClickLabel(m_panel))
    , m_okButton(designButton(clientArea(), "Command1", twipsRect(2497, 3150, 1215, 450)))
    , m_frames {frameHolder(clientArea(), "Image3", 0), frameHolder(clientArea(), "Image4", 1),
          frameHolder(clientArea(), "Image5", 2)}
    , m_animationTimer(timer(this, "Timer2", 300))
    , m_splashTimer(timer(this, "Timer1", 30))
{
    setFont(designFont("MS Sans Serif", 8.25, true));
    // bgrColor() takes red from the lowest byte: 0x00808000 gives red 0, green 128 and blue 128, a
    // teal.
    setBackground(bgrColor(0x00808000));
    setClientSize(twipsSize(6210, 3720));

    m_panel->setObjectName("Panel3D1");
    m_panel->setGeometry(twipsRect(277, 120, 5655, 2910));
    paintRaisedPanel(m_panel);

    m_title->setObjectName("Label1");
    m_title->setFont(designFont("MS Sans Serif", 13.5, true));
    m_title->setGeometry(twipsRect(240, 240, 3840, 420));

    m_animation->setObjectName("Image1");
    m_animation->setGeometry(twipsRect(4320, 180, 1095, 975));
    m_animation->setScaledContents(true);
    hideFromReaders(m_animation);

    m_credit->setObjectName("Label2");
    m_credit->setText(QString::fromUtf16(u"Zelvano Hungarian projekt\nNyelvoktató Műhely"));
    m_credit->setFont(designFont("MS Serif", 9.75, true));
    m_credit->setGeometry(twipsRect(240, 780, 3960, 600));
    // The same grey as paintRaisedPanel() uses, so the label's filled background blends into the
    // panel.
    paintLabel(m_credit, bgrColor(0x00C0C0C0), Qt::black, false);

    m_placeAndYear->setObjectName("Label4");
    m_placeAndYear->setText("Budapest, 2025");
    m_placeAndYear->setFont(designFont("MS Sans Serif", 9.75, true));
    m_placeAndYear->setGeometry(twipsRect(240, 1500, 3960, 330));

    m_informationHint->setObjectName("Label3");
    m_informationHint->setWordWrap(true);
    m_informationHint->setGeometry(twipsRect(240, 2040, 4560, 600));

    m_informationPicture->setObjectName("Image2");
    m_informationPicture->setGeometry(twipsRect(4980, 2130, 480, 480));
    m_informationPicture->setPixmap(questionPicture(m_informationPicture->size()));
    m_informationPicture->setCursor(Qt::PointingHandCursor);
    m_informationPicture->setFocusPolicy(Qt::StrongFocus);
    // Screen readers then get a link whose press action emits clicked, and so reaches
    // showInformation() too.
    m_informationPicture->setActsAsLink(true);

    m_okButton->setFont(designFont("MS Sans Serif", 12, true));
    // The hidden state is also a flag: closeRequested() takes a hidden button to mean the splash.
    m_okButton->hide();
    setOkButton(m_okButton);

    connect(m_splashTimer, &QTimer::timeout, this, &AboutWindow::closeSplash);
    connect(m_animationTimer, &QTimer::timeout, this, &AboutWindow::showNextFrame);
    connect(m_okButton, &QPushButton::clicked, this, &AboutWindow::returnToMainWindow);
    connect(m_informationPicture, &ClickLabel::clicked, this, &AboutWindow::showInformation);
}

// Starts the splash timer even when the window is to be the about box, so becomeAboutBox() has to
// come after this and before the first tick, 30 ms later.
void AboutWindow::load()
{
    centerOnScreen(this);
    setCursor(splashDone == 0 ? Qt::WaitCursor : Qt::ArrowCursor);
    makeTopmost(this);
    localizeAboutWindow();
    // showNextFrame() finds its place by the picture shown, so the animation must begin with one
    // of the frames.
    m_animation->setPixmap(m_frames[0]->pixmap());
    m_splashTimer->start();
    m_animationTimer->start();
}

void AboutWindow::localizeAboutWindow()
{
    setWindowTitle(uiText(89));
    m_okButton->setText(uiText(0));
    showWithoutAccessKeys(m_title, uiText(65));
    showWithoutAccessKeys(m_informationHint, uiText(88));
    // Comes after the new text, which the size depends on.
    sizeToText(m_informationHint);
    // The picture is what the invitation beside it asks the learner to click.
    m_informationPicture->setAccessibleName(withoutAccessKeys(uiText(88)));
}

void AboutWindow::becomeAboutBox()
{
    m_okButton->show();
    // Follows show(), since a hidden widget cannot hold the focus.
    showFocus(m_okButton);
    m_splashTimer->stop();
}

void AboutWindow::closeSplash()
{
    emit moveRequested(Move::CloseSplash);
    // The timer repeats, so without this stop the request would go out again every 30 ms.
    m_splashTimer->stop();
}

// Keeps no frame index: it looks for the holder whose pixmap has the cache key of the one shown,
// since copies of a pixmap share their key. After the last frame, i = 2, (2 + 1) % 3 leads back to
// frame 0. If no holder matches, the picture stays as it is.
void AboutWindow::showNextFrame()
{
    const qint64 shown = m_animation->pixmap().cacheKey();
    for (size_t i = 0; i < m_frames.size(); ++i)
        if (m_frames[i]->pixmap().cacheKey() == shown) {
            m_animation->setPixmap(m_frames[(i + 1) % m_frames.size()]->pixmap());
            return;
        }
}

void AboutWindow::returnToMainWindow()
{
    emit moveRequested(Move::ToMainWindow);
}

// isHidden() tells whether the button itself is hidden, not whether it can be seen on the screen,
// so the test does not depend on the window being shown.
void AboutWindow::closeRequested()
{
    // The splash closes by itself; the about box goes the way of its OK button.
    if (!m_okButton->isHidden())
        returnToMainWindow();
}

// A tick after unloading would still ask for the splash to be closed.
void AboutWindow::unloadHandling()
{
    m_splashTimer->stop();
}

// Neither the message nor its title comes from uiText(), so localizeAboutWindow() has nothing to
// refresh here.
void AboutWindow::showInformation()
{
    const QString lineBreak = "\r\n";
    const QString infoMessage = QString::fromUtf16(informationParagraph) + lineBreak
        + QString::fromUtf16(creditLine) + lineBreak + QString::fromUtf16(postalLine) + lineBreak
        + QString::fromUtf16(emailLine);
    dialogs().message(this, infoMessage, "Mi ez?", MessageIcon::Information);
}

} // namespace zv
