#include "SelectDataDlg.h"

#include "core/data/Catalogue.h"
#include "platform/DialogUnits.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace quendral {
namespace {

constexpr int kDialogWidth = 295;
constexpr int kDialogHeight = 263;
constexpr int kGroupWidth = 90;
constexpr int kGroupHeight = 102;
constexpr int kGroupLefts[] = {6, 103, 200};
constexpr int kGroupTops[] = {10, 125};
constexpr int kButtonLefts[] = {25, 123, 220};
constexpr int kButtonTops[] = {27, 143};
constexpr int kButtonPitch = 20;
constexpr int kRadioWidth = 36;
constexpr int kRadioHeight = 10;

} // namespace

SelectDataDlg::SelectDataDlg(SlotLoader loader, FileOpener opener, QWidget* parent)
    : QDialog(parent), m_loader(std::move(loader)), m_opener(std::move(opener)),
      m_slotGroup(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("选择数据文件"));
    setFont(QFont(QStringLiteral("宋体"), 9));
    setFixedSize(Dlu(kDialogWidth), Dlu(kDialogHeight));

    // One group for all 24 buttons: exactly one slot is selected at any time,
    // across the six boxes.
    m_slotGroup->setExclusive(true);
    for (int box = 0; box < kGroupCount; ++box) {
        const int column = box % 3;
        const int row = box / 3;
        auto* frame = new QGroupBox(QString::fromUtf8(GroupCaption(box)), this);
        frame->setGeometry(
            DluRect(kGroupLefts[column], kGroupTops[row], kGroupWidth, kGroupHeight));
        for (int k = 0; k < kSlotsPerGroup; ++k) {
            const int slot = box * kSlotsPerGroup + k;
            auto* button = new QRadioButton(QString::fromStdString(SlotCaption(slot)), this);
            // A little wider and taller than 36 × 10 units: the fonts that
            // stand in for 宋体 draw larger and would clip the caption.
            button->setGeometry(DluRect(kButtonLefts[column], kButtonTops[row] + kButtonPitch * k,
                                        kRadioWidth, kRadioHeight)
                                    .adjusted(0, 0, Dlu(10), Dlu(2)));
            m_slotGroup->addButton(button, kFirstSlotButtonId + slot);
            m_slotButtons[static_cast<size_t>(slot)] = button;
        }
    }

    auto* confirm = new QPushButton(QStringLiteral("确定"), this);
    confirm->setGeometry(DluRect(182, 241, 50, 14));
    confirm->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setGeometry(DluRect(240, 241, 50, 14));
    connect(confirm, &QPushButton::clicked, this, &SelectDataDlg::ConfirmSelection);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (m_opener) {
        // Left of the pair, where the row is free: 确定 and 取消 keep their places.
        m_openButton = new QPushButton(QStringLiteral("打开其他文件…"), this);
        m_openButton->setGeometry(DluRect(6, 241, 70, 14));
        m_openButton->setAutoDefault(false);
        connect(m_openButton, &QPushButton::clicked, this, &SelectDataDlg::OpenOtherFile);
    }

    SelectSlot(kInitialSlot);
}

int SelectDataDlg::SelectedSlot() const
{
    const int id = m_slotGroup->checkedId();
    return id < 0 ? kInitialSlot : id - kFirstSlotButtonId;
}

void SelectDataDlg::SelectSlot(int slot)
{
    m_slotButtons.at(static_cast<size_t>(slot))->setChecked(true);
}

QRadioButton* SelectDataDlg::SlotButton(int slot) const
{
    return m_slotButtons.at(static_cast<size_t>(slot));
}

void SelectDataDlg::ConfirmSelection()
{
    if (m_loader(SelectedSlot(), this))
        accept();
}

void SelectDataDlg::OpenOtherFile()
{
    if (m_opener && m_opener(this))
        accept();
}

} // namespace quendral
