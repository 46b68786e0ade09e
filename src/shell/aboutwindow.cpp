#include "shell/aboutwindow.h"

#include "data/runvalues.h"
#include "data/texttable.h"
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
      u"A program közönséges 32 bites Windows-alkalmazás; szükség esetén a mellékelt három lemezről "
      u"telepíthető, az első lemezen levő setup program elindításával. A program és az adatfájl "
      u"(zv_data.mdb) bármelyik könyvtárba kerülhet, de mindkettőnek ugyanabban a könyvtárban kell "
      u"lennie. A programmal és a nyelvi anyaggal kapcsolatos minden megjegyzést, javaslatot és "
      u"tanácsot köszönettel fogadunk.";
// The contact lines; their leading blanks roughly centre them.
const char16_t creditLine[] = u"      Zelvano Hungarian projekt, Nyelvoktató Műhely, szoftvercsoport";
const char16_t postalLine[] = u"              1111 Budapest, Példa utca 1.";
const char16_t emailLine[] = u"               zelvano@example.org";

QLabel* frameHolder(QWidget* parent, const char* name, int step)
{
    auto* holder = new QLabel(parent);
    holder->setObjectName(name);
    holder->setGeometry(twipsRect(240 + step * 1200, 3150, 1095, 975));
    holder->setPixmap(turtlePicture(step, holder->size()));
    holder->hide();
    return holder;
}

QTimer* timer(QObject* parent, const char* name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

AboutWindow::AboutWindow()
    : Window(designName)
    , Panel3D1(new QFrame(clientArea()))
    , Label1(new QLabel(Panel3D1))
    , Image1(new QLabel(Panel3D1))
    , Label2(new QLabel(Panel3D1))
    , Label4(new QLabel(Panel3D1))
    , Label3(new QLabel(Panel3D1))
    , Image2(new ClickLabel(Panel3D1))
    , Command1(designButton(clientArea(), "Command1", twipsRect(2497, 3150, 1215, 450)))
    , Image3(frameHolder(clientArea(), "Image3", 0))
    , Image4(frameHolder(clientArea(), "Image4", 1))
    , Image5(frameHolder(clientArea(), "Image5", 2))
    , Timer2(timer(this, "Timer2", 300))
    , Timer1(timer(this, "Timer1", 30))
{
    setFont(designFont("MS Sans Serif", 8.25, true));
    setBackground(bgrColor(0x00808000));
    setClientSize(twipsSize(6210, 3720));

    Panel3D1->setObjectName("Panel3D1");
    Panel3D1->setGeometry(twipsRect(277, 120, 5655, 2910));
    paintRaisedPanel(Panel3D1);

    Label1->setObjectName("Label1");
    Label1->setFont(designFont("MS Sans Serif", 13.5, true));
    Label1->setGeometry(twipsRect(240, 240, 3840, 420));

    Image1->setObjectName("Image1");
    Image1->setGeometry(twipsRect(4320, 180, 1095, 975));
    Image1->setScaledContents(true);

    Label2->setObjectName("Label2");
    Label2->setText(QString::fromUtf16(u"Zelvano Hungarian projekt\nNyelvoktató Műhely"));
    Label2->setFont(designFont("MS Serif", 9.75, true));
    Label2->setGeometry(twipsRect(240, 780, 3960, 600));
    paintLabel(Label2, bgrColor(0x00C0C0C0), Qt::black, false);

    Label4->setObjectName("Label4");
    Label4->setText("Budapest, 2025");
    Label4->setFont(designFont("MS Sans Serif", 9.75, true));
    Label4->setGeometry(twipsRect(240, 1500, 3960, 330));

    Label3->setObjectName("Label3");
    Label3->setWordWrap(true);
    Label3->setGeometry(twipsRect(240, 2040, 4560, 600));

    Image2->setObjectName("Image2");
    Image2->setGeometry(twipsRect(4980, 2130, 480, 480));
    Image2->setPixmap(questionPicture(Image2->size()));
    Image2->setCursor(Qt::PointingHandCursor);

    Command1->setFont(designFont("MS Sans Serif", 12, true));
    Command1->hide();
    setOkButton(Command1);

    connect(Timer1, &QTimer::timeout, this, &AboutWindow::closeSplash);
    connect(Timer2, &QTimer::timeout, this, &AboutWindow::showNextFrame);
    connect(Command1, &QPushButton::clicked, this, &AboutWindow::returnToMainWindow);
    connect(Image2, &ClickLabel::clicked, this, &AboutWindow::showInformation);
}

void AboutWindow::load()
{
    centerOnScreen(this);
    setCursor(splashDone == 0 ? Qt::WaitCursor : Qt::ArrowCursor);
    makeTopmost(this);
    localizeAboutWindow();
    Image1->setPixmap(Image3->pixmap());
    Timer1->start();
    Timer2->start();
}

void AboutWindow::localizeAboutWindow()
{
    setWindowTitle(uiText(89));
    Command1->setText(uiText(0));
    setAccessKeyCaption(Label1, uiText(65));
    setAccessKeyCaption(Label3, uiText(88));
    sizeToText(Label3);
}

void AboutWindow::becomeAboutBox()
{
    Command1->show();
    showFocus(Command1);
    Timer1->stop();
}

void AboutWindow::closeSplash()
{
    emit moveRequested(Move::CloseSplash);
    Timer1->stop();
}

void AboutWindow::showNextFrame()
{
    const qint64 shown = Image1->pixmap().cacheKey();
    const QLabel* frames[] = {Image3, Image4, Image5};
    for (int i = 0; i < 3; ++i)
        if (frames[i]->pixmap().cacheKey() == shown) {
            Image1->setPixmap(frames[(i + 1) % 3]->pixmap());
            return;
        }
}

void AboutWindow::returnToMainWindow()
{
    emit moveRequested(Move::ToMainWindow);
}

void AboutWindow::closeRequested()
{
    // The splash closes by itself; the about box goes the way of its OK button.
    if (!Command1->isHidden())
        returnToMainWindow();
}

void AboutWindow::unloadHandling()
{
    Timer1->stop();
}

void AboutWindow::showInformation()
{
    const QString lineBreak = "\r\n";
    const QString infoMessage = QString::fromUtf16(informationParagraph) + lineBreak
        + QString::fromUtf16(creditLine) + lineBreak + QString::fromUtf16(postalLine) + lineBreak
        + QString::fromUtf16(emailLine);
    dialogs().message(this, infoMessage, "Mi ez?", MessageIcon::Information);
}

} // namespace zv
