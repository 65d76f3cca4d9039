// The DRAWFRAME dialog (template 208): sheet size from the list or typed, orientation, title and
// countersign bars from the installation's folders, and the base point typed or picked. Every
// choice is remembered for the next opening, in every drawing.
#pragma once

#include "module/frame/FrameOptions.h"
#include "module/ui/ShadedPushButton.h"

#include "host/sdk/AcArray.h"
#include "host/sdk/framework/CGdiObjects.h"
#include "host/sdk/framework/CStatic.h"
#include "host/sdk/kit/CAcUiEdit.h"
#include "host/sdk/kit/CAcUiPickButton.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

class CDlgDrawFrame : public CAcUiDialog {
public:
    explicit CDlgDrawFrame(CWnd* parent = nullptr);

    // The confirmed choices; the base point is the typed UCS point's world x and y (Z is not used).
    FrameOptions GetFrameOptions() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Refuses a base point that is no number (message, focus on the field, nothing stored);
    // otherwise takes the fields, closes and remembers every choice.
    void OnOK() override;

    void OnStandardSize();
    void OnCustomSize();
    void OnSelchangeSheetSize();
    void OnLandscape();
    void OnPortrait();
    void OnTitleCheck();
    void OnCountersignCheck();
    void OnPickFramePoint();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void ReadRememberedValues();
    void StoreRememberedValues();
    void FillSheetSizes();
    void FillBlockLists();
    void EnableSizeControls();
    void ShowOrientation();
    void RefreshPointEdits();
    void RefreshSizeEdits();

    CString m_pointX, m_pointY, m_pointZ;
    CString m_length, m_width;
    CString m_titleBlock, m_countersignBlock;
    int m_sizeIndex { 0 };
    AcArray<int> m_sheetLengths;
    AcArray<int> m_sheetWidths;
    CBitmap m_landscapePicture;
    CBitmap m_portraitPicture;
    int m_orientation { -1 };
    int m_titleOn { 1 };
    int m_countersignOn { 1 };
    int m_sizeMode { 0 };

    CShadedPushButton m_okButton;
    CShadedPushButton m_cancelButton;
    CAcUiComboBox m_sheetSizeList;
    CAcUiEdit m_lengthEdit;
    CAcUiEdit m_widthEdit;
    CStatic m_orientationPicture;
    CButton m_titleCheck;
    CButton m_countersignCheck;
    CAcUiComboBox m_titleBlockList;
    CAcUiComboBox m_countersignBlockList;
    CAcUiPickButton m_pickButton;
    CAcUiNumericEdit m_pointXEdit;
    CAcUiNumericEdit m_pointYEdit;
    CAcUiNumericEdit m_pointZEdit;
};

// Runs the dialog; true with the options filled when the user confirmed, false on Cancel.
bool RunFrameDialog(FrameOptions& options);
