// The how-to window: two fixed Hungarian texts on answering and on what practice and
// test offer, opened from the main window's Help menu.

#include "shell/howtowindow.h"

#include "shell/appearance.h"
#include "shell/focus.h"
#include "shell/geometry.h"

#include <QLabel>
#include <QPushButton>

namespace zv {

namespace {

// First half of the upper label's text: the two forms and how to answer. The texts are UTF-16
// literals, so the accented letters reach QString::fromUtf16 unchanged.
const char16_t paragraph1a[]
    = u"A tanuló két gyakorlási forma közül választhat: Gyakorlás és Teszt. A válasz megadása mindkét "
      u"esetben a megfelelő billentyűk (a, b, c, d) leütésével, vagy a betűk előtt levő kis karikára való "
      u"kattintással, majd az \"Enter\" billentyű leütésével vagy a \"Következő\" gombra való kattintással "
      u"történik.";
// Second half of the upper label's text, on the settings of practice.
const char16_t paragraph1b[]
    = u"Ha a \"Gyakorlás\" formát választjuk, a helyes és a  helytelen választ egy zöld, illetve egy piros "
      u"mező megjelenése mutatja. \"Teszt\" üzemmódban a helytelen válaszokat csak utólag nézhetjük meg. "
      u"\"Gyakorlás\" üzemmódban a tanuló beállíthatja a nehézségi szintet (Szint: 1, 2, 3), a gyakorlandó "
      u"nyelvtani témakört (Téma), valamint -ha kívánja- a gyakorlás kezdetét az adatbázison belül. (Az "
      u"anyag 7, átlagosan 157 mondatos blokkra van osztva, ezek kezdetére lehet beállítani a programot.)";
// First half of the lower label's text: it carries on with practice, for the case that no starting
// point is chosen.
const char16_t paragraph2a[]
    = u"Ha kezdetet nem választunk, a mondatok véletlenszerű sorrendben jelennek meg. (Ugyanaz a mondat "
      u"többször is sorra kerülhet.)  Az adatbázisban való szabad mozgásra (előre, illetve hátra)  nincs "
      u"lehetőség: az \"Első\", \"Előző\", \"Következő\", \"Utolsó\" gombok nem működnek.";
// Second half of the lower label's text, on the settings and the evaluation of the test.
const char16_t paragraph2b[]
    = u"\"Teszt\" üzemmód választása esetén a tanuló beállíthatja a kért mondatok számát (Mondatszám), "
      u"illetve tesztpontonként a várakozási időt másodpercben (Várakozás), valamint a gyakorlás kezdetét "
      u"(Kezdőpont). Ha ez utóbbit nem állítjuk be, itt is véletlenszerű sorrendben jelennek meg a "
      u"mondatok. Ha a mondatok számát nem állítottuk be, az \"Értékelés\" gombra való kattintással "
      u"bármikor leállíthatjuk a feladatot, és kérhetjük az értékelést. Ellenkező esetben az értékelés csak "
      u"akkor jelenik meg, ha a beállított számú mondaton végigmentünk. Ha a tesztben hibát követtünk el, a "
      u"megfelelő mezőre rákattintva megnézhetjük az elhibázott mondatokat és megoldásukat, majd "
      u"visszatérhetünk a tesztfeladathoz.";

// Goes before each text and between its halves, which contain no line breaks of their own.
QString blanks(int count)
{
    return QString(count, ' ');
}

// Both labels are made here and differ only in name, text, top and height. With left 120 and width
// 8055 they end at 8175, which leaves the same 120 twips on the right of the 8295 wide client
// area.
QLabel* helpLabel(QWidget* parent, const char* name, const QString& text, int top, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(designFont("Times New Roman", 9.75));
    paintLabel(label, bgrColor(0x00C0FFFF), Qt::black, true);
    label->setGeometry(twipsRect(120, top, 8055, height));
    return label;
}

} // namespace

// The controls are children of clientArea(), which can be called here because the Window base is
// constructed before the members. Down the window, the first label ends at 120 + 2175 = 2295, the
// second runs from 2415 to 4950, and the button from 5040 to 5415, inside the height of 5475. A
// longer text needs a taller label and everything below it moved.
HowToWindow::HowToWindow()
    : Window(designName)
    , m_practiceHelp(helpLabel(clientArea(), "Label1",
          blanks(7) + QString::fromUtf16(paragraph1a) + blanks(171) + QString::fromUtf16(paragraph1b)
              + blanks(1),
          120, 2175))
    , m_testHelp(helpLabel(clientArea(), "Label2",
          blanks(8) + QString::fromUtf16(paragraph2a) + blanks(49) + QString::fromUtf16(paragraph2b), 2415,
          2535))
    , m_okButton(designButton(clientArea(), "Command1", twipsRect(3420, 5040, 1455, 375)))
{
    setWindowTitle("How to ...");
    setBackground(bgrColor(0x00808000));
    // The button is centred in this width: (8295 - 1455) / 2 = 3420, its left edge.
    setClientSize(twipsSize(8295, 5475));
    m_okButton->setText("OK");
    m_okButton->setFont(designFont("MS Sans Serif", 9.75, true));
    setOkButton(m_okButton);

    connect(m_okButton, &QPushButton::clicked, this, &HowToWindow::dismiss);
}

void HowToWindow::load()
{
    centerOnScreen(this);
    // Raising the window puts it back at the position it had, so the centring done just before is
    // kept.
    makeTopmost(this);
}

// The OK button and closeRequested both end here. The window does not hide itself in this method;
// it only asks for the move, and the receiver of the signal acts on it.
void HowToWindow::dismiss()
{
    emit moveRequested(Move::CloseHowTo);
}

} // namespace zv
