#include "shell/languagewindow.h"

#include "data/runvalues.h"
#include "shell/appearance.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/pictures.h"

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
    , Image1(new QLabel(clientArea()))
    , Label3(welcomeLabel("Welcome to", clientArea(), 240))
    , Label1(welcomeLabel("ZELVANO HUNGARIAN", clientArea(), 600))
    , Label2(new CaptionedFrame("Please select the working language:", clientArea()))
    , Command1(languageButton(Label2, "Command1", u"&English", 0))
    , Command2(languageButton(Label2, "Command2", u"&Français", 1))
    , Command3(languageButton(Label2, "Command3", u"&Deutsch", 2))
    , Command4(languageButton(Label2, "Command4", u"&Italiano", 3))
    , Command5(languageButton(Label2, "Command5", u"E&spańol", 4))
    , Command6(languageButton(Label2, "Command6", u"&Magyar", 5))
{
    setWindowTitle("Zelvano Hungarian");
    setFont(designFont("MS Sans Serif", 8.25, true));
    setBackground(bgrColor(0x00808080));
    setClientSize(twipsSize(5070, 3765));

    Image1->setObjectName("Image1");
    Image1->setGeometry(twipsRect(120, 120, 900, 810));
    Image1->setPixmap(turtlePicture(0, Image1->size()));
    Label3->setObjectName("Label3");
    Label1->setObjectName("Label1");

    Label2->setObjectName("Label2");
    Label2->setGeometry(twipsRect(120, 1080, 4830, 2550));
    QPalette white = Label2->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label2->setPalette(white);

    const std::array<QPushButton*, 6> buttons {Command1, Command2, Command3, Command4, Command5, Command6};
    const std::array<Flag, 6> flags {
        Flag::English, Flag::French, Flag::German, Flag::Italian, Flag::Spanish, Flag::Hungarian};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setEnabled(buttons[i] == Command1 || buttons[i] == Command6);
        Image[i] = new QLabel(Label2);
        Image[i]->setObjectName(QStringLiteral("Image(%1)").arg(i));
        Image[i]->setGeometry(twipsRect(left(i), top(i) + 82, 480, 330));
        Image[i]->setPixmap(flagPicture(flags[i], Image[i]->size()));
    }

    connect(Command1, &QPushButton::clicked, this, [this] { chooseLanguage(englishBase); });
    connect(Command6, &QPushButton::clicked, this, [this] { chooseLanguage(hungarianBase); });
}

void LanguageWindow::load()
{
    centerOnScreen(this);
    makeTopmost(this);
    emit moveRequested(Move::ShowBackdrop);
}

void LanguageWindow::chooseLanguage(int base)
{
    langBase = base;
    setCursor(Qt::WaitCursor);
    emit moveRequested(Move::ShowSplash);
}

} // namespace zv
