#pragma once

#include "setup_tool/factory/records/factory_data.h"
#include "setup_tool/factory/records/k_file.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zenthra {

/// A one-line edit as the text that it shows. Setting it does not count as typing.
class CTextField {
public:
    explicit CTextField(const char* name);

    CText Get() const;
    void Set(const CText& text) const;
    QLineEdit* Edit() const { return m_edit; }

private:
    QLineEdit* m_edit;
};

/// The controls of the factory reset view: where they stand, and which of them a mode allows.
class CResetForm {
public:
    /// The ids of the "Overwrite SN" radios.
    enum Overwrite { kKeepSerial = 0, kOverwriteSerial = 1 };

    explicit CResetForm(QWidget& view);

    /// For a view that cannot work: nothing is enabled, except perhaps the download of K files.
    void EnableNothing(bool butDownload = false);
    void EnableFor(bool factoryMode);
    void EnableRange(bool enabled);
    /// While a reset runs, only the button that stops the motor works.
    void SetLocked(bool locked);

    KFile File() const;
    void ShowFile(const KFile& file);
    void ShowFileNames(const std::vector<CText>& names, const CText& selected);

    CounterRange Range() const;
    void ShowRange(const CounterRange& range);

    /// 0 to 2, or -1 when no radio is checked.
    int InterfaceIndex() const;
    /// Checks a radio and names its interface. Any other index checks none and leaves the name.
    void ShowInterface(int index);

    QComboBox* m_kFiles;
    CTextField m_strHardwareVersion{"hardwareVersion"};
    CTextField m_strFirmwareVersion{"firmwareVersion"};
    CTextField m_strMemo{"memo"};
    QPlainTextEdit* m_kText;
    /// Of the file shown, so that a save keeps what its header lines hold behind their values.
    KFile::Tails m_headerTails;

    CTextField m_strMotorPassword{"motorPassword"};
    CTextField m_strAgentPassword{"agentPassword"};

    CTextField m_strProductDate{"productDate"};
    CTextField m_strSerialNumber{"serialNumber"};
    CTextField m_strProductID{"productId"};
    CTextField m_strInterfaceType{"interfaceType"};
    CTextField m_strUserID{"userId"};
    CTextField m_strCounter{"counter"};
    CTextField m_strStartingValue{"startingValue"};
    CTextField m_strEndingValue{"endingValue"};

    QButtonGroup* m_interface;
    QButtonGroup* m_overwrite;
    /// Repeats the frame's message pane, which is too narrow to tell how a reset has ended.
    QLabel* m_status;

    QPushButton* m_save = nullptr;
    QPushButton* m_resetMotor = nullptr;
    QPushButton* m_testMotor = nullptr;
    QPushButton* m_stopMotor = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_upload = nullptr;
    QPushButton* m_register = nullptr;

private:
    QGroupBox* NewLockableGroup(const QString& title);
    QWidget* CreateFileGroup();
    QWidget* CreateInterfaceGroup();
    QWidget* CreateOverwriteGroup();
    QWidget* CreatePasswordGroup();
    QWidget* CreateInformationGroup();
    QWidget* CreateMotorButtons();
    QWidget* CreateWebButtons();
    void EnableAll(bool enabled);

    std::vector<QGroupBox*> m_lockable;
};

} // namespace zenthra
