/*
 * Builds the main window and routes each click to the window it opens. On the left, a frame bar
 * holds two frames of labels plus the Выход and Разъединить items; on the right, a tab widget
 * holds two pages of groups. Selecting a bar item switches the page, and switching the page
 * unfolds the item. Every clickable that opens a window is stored in entries_ with a pointer to
 * its AppWindows member, so UpdateEntries can enable those whose window exists and Open can show
 * it modally. Closing the window drops an open link, then runs the close handler.
 */
#include "gui/app/main.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/meter_program.h"
#include "gui/app/dopframe.h"
#include "gui/app/main_frame.h"

namespace orteva {

const QUrl kSupportSite("https://www.example.org/orteva/");
const QUrl kContactMail("mailto:orteva@example.org");

namespace {

// Fixed width of the frame bar; the page area takes the rest of the window's width.
constexpr int kBarWidth = 161;

}  // namespace

TFMain::TFMain(MeterProgram& program, AppWindows& windows, std::function<void()> onClose,
               QWidget* parent)
    : QMainWindow(parent), program_(program), windows_(windows), onClose_(std::move(onClose)) {
    setWindowTitle("Программа чтения данных с теплосчетчика ВЛ-3");
    setMinimumSize(805, 624);
    resize(795, 590);

    sFrameBar1 = new FrameBar;
    sFrameBar1->setFixedWidth(kBarWidth);
    // The factory builds the frame and registers its labels; labels[i] follows the order of the
    // entries passed in, so labels[0] is Конфигурация ВЛ, and so on.
    sFrameBar1->AddItem("Основные ", [this] {
        auto* frame =
            new TMainFrame({{"Конфигурация ВЛ", [this] { Open(&AppWindows::FConfigVL); }},
                            {"Текущие значения ВЛ", [this] { Open(&AppWindows::FCurData); }},
                            {"Архивы ВЛ", [this] { Open(&AppWindows::FArj); }},
                            {"Архив событий ВЛ", [this] { Open(&AppWindows::FArjEv); }}});
        entries_.push_back({frame->labels[0], &AppWindows::FConfigVL});
        entries_.push_back({frame->labels[1], &AppWindows::FCurData});
        entries_.push_back({frame->labels[2], &AppWindows::FArj});
        entries_.push_back({frame->labels[3], &AppWindows::FArjEv});
        // LabelFrame enabled every label that has an action; this overrides that with whether the
        // window exists, so Архивы ВЛ and Архив событий ВЛ stay disabled while FArj and FArjEv are
        // nullptr.
        UpdateEntries();
        return frame;
    });
    sFrameBar1->AddItem("Разное", [this] {
        auto* frame = new TFrame2({{"Конфигурация", [this] { Open(&AppWindows::FCOMsetting); }},
                                   {"Настройка", [this] { Open(&AppWindows::FSettingPro); }},
                                   {"Поддержка", [] { QDesktopServices::openUrl(kSupportSite); }},
                                   {"О программе...", [this] { Open(&AppWindows::FAbout); }}});
        entries_.push_back({frame->labels[0], &AppWindows::FCOMsetting});
        entries_.push_back({frame->labels[1], &AppWindows::FSettingPro});
        // labels[2] opens the support site rather than a window, so it is not registered and stays
        // enabled.
        entries_.push_back({frame->labels[3], &AppWindows::FAbout});
        UpdateEntries();
        return frame;
    });
    // Items without a frame are plain commands; their indexes, 2 and 3, are what the itemClicked
    // handler below tests, so kDisconnectItem must stay 3.
    sFrameBar1->AddItem("Выход");
    sFrameBar1->AddItem("Разъединить");
    // Hidden until the core asks for it through GuiUserInterface::SetDisconnectVisible.
    sFrameBar1->SetItemVisible(kDisconnectItem, false);

    // Each group's window member both wires its clicks and decides its enabled state; the totals
    // group is built but hidden by BuildPage.
    sTabSheet1 = BuildPage({
        {"Конфигурация",
         "Конфигурация ВЛ",
         Picture::Configuration,
         &AppWindows::FConfigVL,
         {"Выполняет чтение конфигурации ВЛ, идентификационный номер, тип прибора",
          "заводской номер, дата выпуска,  версия ПО, сетевой адрес, идентификатор пользователя ",
          "конфигурация порта связи, дата и время переключения сезонов  и т.д...."}},
        {"Текущие значения",
         "Текущие значения ВЛ",
         Picture::CurrentValues,
         &AppWindows::FCurData,
         {"Выполняет считывание текущих значений температуры, давления, расхода и мощности"}},
        {"Архивы",
         "Архивы ВЛ",
         Picture::Archives,
         &AppWindows::FArj,
         {"Выполняет чтение часовых, суточных, месячных и годовых архивов",
          "теплосчетчика с возможностью экспорта данных в файл и  ", "вывода на печать"}},
        {"Сумарные значения",
         "Суммарные накопленные значения ВЛ",
         Picture::Totals,
         &AppWindows::FSumAcumData,
         {"Выполняет считывание сумарных значений накопленной энергии, массы, объема,",
          "накопленные значения на начало суток, накопленные значения на начало месяца,",
          "накопленные значения на начало года, общее время работы, время работы без ошибок."}},
        {"Архив ошибок",
         "Архив событий ВЛ",
         Picture::Events,
         &AppWindows::FArjEv,
         {"Выполняет чтение архивов ошибок работы, предупреждений и ",
          "корректировок теплосчетчика ВЛ-3"}},
    });
    // The support group has no window member, so BuildPage connects its clicks to the web site
    // instead.
    sTabSheet3 = BuildPage({
        {"Конфигурация",
         "Конфигурация параметров связи",
         Picture::Link,
         &AppWindows::FCOMsetting,
         {"Настройки параметров связи по последовательному каналу"}},
        {"Настройка",
         "Настройки программы",
         Picture::Settings,
         &AppWindows::FSettingPro,
         {"Настройка внешнего вида программы, настройка синхронизации времени,  настройка ",
          "установки пароля, первичная инициализация модемов"}},
        {"Поддержка",
         "Посетить сайт",
         Picture::Support,
         nullptr,
         {"На сайте можно получить дополнительную информацию о программе",
          "Orteva описание работы с программой, а так же техническую документацию",
          "на теплосчетчик ВЛ-3  "}},
        {"Информация",
         "О программе",
         Picture::About,
         &AppWindows::FAbout,
         {"Информация об авторских правах и версии программы"}},
    });

    sPageControl1 = new QTabWidget;
    sPageControl1->addTab(sTabSheet1, "Основные ");
    sPageControl1->addTab(sTabSheet3, "Разное");

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(sFrameBar1);
    layout->addWidget(sPageControl1, 1);
    setCentralWidget(central);

    // The bar and the pages follow each other: page i unfolds item i and back.
    connect(sFrameBar1, &FrameBar::itemClicked, this, [this](int index) {
        // Only the first two items have pages; changing the page emits currentChanged, which
        // unfolds the same item.
        if (index == 0 || index == 1) sPageControl1->setCurrentIndex(index);
        // Выход goes through close(), so closeEvent handles the link and the settings.
        if (index == 2) close();
        if (index == kDisconnectItem) DisconnectClick();
    });
    connect(sPageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { sFrameBar1->Unfold(index); });
    // After the first addTab the current index is already 0, so this emits nothing; the explicit
    // Unfold makes the bar match the page anyway.
    sPageControl1->setCurrentIndex(0);
    sFrameBar1->Unfold(0);
}

// Builds one page of group boxes; in each, the picture and the bold title both open the same
// target, and the description lines stack in a column beside them.
QWidget* TFMain::BuildPage(const std::vector<Group>& groups) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (const Group& g : groups) {
        auto* box = new QGroupBox(g.caption);
        auto* row = new QHBoxLayout(box);
        auto* picture = new LinkLabel;
        picture->setPixmap(DrawPicture(g.picture, 48));
        picture->setAlignment(Qt::AlignTop);
        auto* text = new QVBoxLayout;
        auto* title = new LinkLabel(g.title);
        // The object name lets TitleLabel find this label by its text.
        title->setObjectName(g.title);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->SetHoverUnderline(true);
        text->addWidget(title);
        for (const QString& line : g.lines) {
            auto* description = new QLabel(line);
            description->setWordWrap(true);  // long lines wrap in a narrow window
            text->addWidget(description);
        }
        text->addStretch(1);
        row->addWidget(picture);
        row->addLayout(text, 1);
        for (LinkLabel* clickable : {picture, title}) {
            if (g.window) {
                // Copied into the lambda, because g refers into a vector that lives only for this
                // call.
                const auto window = g.window;
                connect(clickable, &LinkLabel::clicked, this, [this, window] { Open(window); });
                // Both the picture and the title are registered, so UpdateEntries enables or
                // disables them together.
                entries_.push_back({clickable, window});
            } else {
                connect(clickable, &LinkLabel::clicked, this,
                        [] { QDesktopServices::openUrl(kSupportSite); });
            }
        }
        // The totals group exists but nothing in the program shows it.
        if (g.window == &AppWindows::FSumAcumData) box->hide();
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return page;
}

void TFMain::WindowsCreated() { UpdateEntries(); }

void TFMain::UpdateEntries() {
    // Reads each member through its pointer on the shared table; every run covers all entries so
    // far, so it is repeated whenever new ones are added.
    for (auto& [widget, window] : entries_) widget->setEnabled(windows_.*window != nullptr);
}

void TFMain::Open(QDialog* AppWindows::*window) {
    // exec blocks until the dialog closes; with no such window the click does nothing.
    if (QDialog* dialog = windows_.*window) dialog->exec();
}

void TFMain::SetDisconnectVisible(bool visible) {
    sFrameBar1->SetItemVisible(kDisconnectItem, visible);
}

void TFMain::DisconnectClick() {
    program_.links.CloseLink();
    // Once the link is closed, ltHangUp is turned back into ltModem.
    if (program_.links.LinkType == ltHangUp) program_.links.LinkType = ltModem;
    // Hides the item directly rather than through the core's ui.
    SetDisconnectVisible(false);
}

void TFMain::closeEvent(QCloseEvent* event) {
    // The link is closed and ltHangUp reset before onClose_ runs, so the settings are written with
    // the link already closed.
    if (program_.links.Connected) program_.links.CloseLink();
    if (program_.links.LinkType == ltHangUp) program_.links.LinkType = ltModem;
    if (onClose_) onClose_();
    // The close is always accepted; nothing here can cancel it.
    event->accept();
}

// findChild searches all descendants by object name and returns the first match or nullptr; in
// BuildPage only the page titles get such a name.
LinkLabel* TFMain::TitleLabel(const QString& text) const { return findChild<LinkLabel*>(text); }

// nullptr if the bar's frame 0 is not a TMainFrame.
TMainFrame* TFMain::MainFrame() const { return qobject_cast<TMainFrame*>(sFrameBar1->Frame(0)); }

TFrame2* TFMain::Frame2() const { return qobject_cast<TFrame2*>(sFrameBar1->Frame(1)); }

}  // namespace orteva
