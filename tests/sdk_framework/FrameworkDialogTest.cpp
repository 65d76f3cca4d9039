// Dialogs through the framework's classes, run by the real modal loop and a scripted user:
// message maps, notifications of every control kind, data exchange, Enter and Esc, editor
// hand-over, message boxes, remembered dialog data and the check of maps against templates.
#include "host/sdk/AcEdInput.h"
#include "host/sdk/framework/AfxWin.h"
#include "host/sdk/framework/CButton.h"
#include "host/sdk/framework/CComboBox.h"
#include "host/sdk/framework/CEdit.h"
#include "host/sdk/framework/CFrameWnd.h"
#include "host/sdk/framework/CListBox.h"
#include "host/sdk/framework/CStatic.h"
#include "host/sdk/kit/CAcUiEdit.h"
#include "host/sdk/kit/CAcUiPickButton.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"
#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/Edit.h"
#include "host/win/ListBox.h"
#include "host/win/Static.h"
#include "tests/sdk_framework/FrameworkSession.h"

#include <gtest/gtest.h>

namespace {

// Runs dialogs on one shared template, with script lines playing the user, and compares what the
// handlers recorded with what the script did. An action goes from the script to a control, from
// there as a notification through the message map to a handler, and ends in the dialog's log or
// members. Data exchange fills the controls from the members at initialisation and brings the
// values back only on OK. The template has to be registered with the session before DoModal, which
// otherwise returns -1.
constexpr int kTemplateId = 300;
// The scripts spell these ids as plain numbers, for example "@click 270" for kNew, so a changed
// value has to be changed in the script strings and expected messages too.
enum : int {
    kEdit = 210,
    kList = 220,
    kCombo = 230,
    kCheckList = 240,
    kRadioFirst = 250,
    kRadioSecond = 251,
    kCheckBox = 260,
    kNew = 270,
    kPick = 224,
};

win::DialogTemplate test_template()
{
    using win::ControlKind;
    win::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = "测试";
    t.rect = { 0, 0, 220, 150 };
    t.style = win::style::caption | win::style::system_menu | win::dialog_style::modal_frame;
    // The group style on the first radio button opens the group and the one on the check box
    // closes it. DDX_Radio counts positions inside that group, so the two radio buttons stand for
    // 0 and 1.
    t.items = {
        { kEdit, ControlKind::Edit, "", { 10, 10, 60, 13 }, win::edit_style::auto_horizontal_scroll | win::style::tab_stop, 0 },
        { kList, ControlKind::ListBox, "", { 10, 28, 60, 40 }, win::list_style::notify | win::style::vertical_scroll, 0 },
        { kCombo, ControlKind::ComboBox, "", { 80, 10, 60, 60 }, win::combo_style::drop_down_list, 0 },
        { kCheckList, ControlKind::ListBox, "", { 80, 28, 60, 40 },
            win::list_style::notify | win::list_style::owner_draw_fixed | win::list_style::has_strings, 0 },
        { kRadioFirst, ControlKind::Button, "十字", { 150, 10, 50, 10 }, win::button_style::auto_radio | win::style::group, 0 },
        { kRadioSecond, ControlKind::Button, "线", { 150, 22, 50, 10 }, win::button_style::auto_radio, 0 },
        { kCheckBox, ControlKind::Button, "图签", { 150, 34, 50, 10 }, win::button_style::auto_check_box | win::style::group, 0 },
        { kNew, ControlKind::Button, "新建", { 150, 50, 50, 14 }, win::button_style::push | win::style::tab_stop, 0 },
        { kPick, ControlKind::Button, "", { 150, 70, 14, 15 }, win::button_style::owner_draw, 0 },
        { IDOK, ControlKind::Button, "确定", { 40, 128, 50, 14 }, win::button_style::default_push | win::style::tab_stop, 0 },
        { IDCANCEL, ControlKind::Button, "取消", { 130, 128, 50, 14 }, win::button_style::push | win::style::tab_stop, 0 },
    };
    return t;
}

// A dialog as the add-on writes one: controls attached through data exchange, values exchanged,
// handlers in the message map, a pick that hands control to the editor.
class CDlgTest : public CAcUiDialog {
public:
    CDlgTest()
        : CAcUiDialog(kTemplateId)
    {
    }

    // Logged before the base call, so the entry is written while the window still exists.
    BOOL DestroyWindow() override
    {
        log.push_back("destroy");
        return CAcUiDialog::DestroyWindow();
    }

    std::vector<std::string> log;
    // Also the value a cancelled run must leave behind, since only OK copies the edit's text back
    // here.
    CString m_text { "841" };
    // Position within the radio group, not a control id: 0 is kRadioFirst, 1 is kRadioSecond.
    int m_mode { 0 };
    int m_titleOn { 1 };
    // Index into the combo's strings; 1 means "A1" and can only be selected once OnInitDialog has
    // added the names.
    int m_comboIndex { 1 };
    bool m_hiddenWhilePicking { false };

    CAcUiNumericEdit m_edit;
    CListBox m_list;
    CComboBox m_combo;
    CCheckListBox m_checks;
    CAcUiPickButton m_pick;

protected:
    // Runs in both directions and more than once per dialog. The DDX_Control lines come first so
    // that the member objects are attached to their windows before values move and before
    // OnInitDialog uses them.
    void DoDataExchange(CDataExchange* dx) override
    {
        CAcUiDialog::DoDataExchange(dx);
        DDX_Control(dx, kEdit, m_edit);
        DDX_Control(dx, kList, m_list);
        DDX_Control(dx, kCombo, m_combo);
        DDX_Control(dx, kCheckList, m_checks);
        DDX_Control(dx, kPick, m_pick);
        DDX_Text(dx, kEdit, m_text);
        DDX_Radio(dx, kRadioFirst, m_mode);
        DDX_Check(dx, kCheckBox, m_titleOn);
        DDX_CBIndex(dx, kCombo, m_comboIndex);
    }

    BOOL OnInitDialog() override
    {
        // The base call performs the first exchange, which attaches the control members; the
        // AddString calls below need those windows.
        CAcUiDialog::OnInitDialog();
        for (char const* name : { "A0", "A1", "A2" })
            m_combo.AddString(name);
        // The first exchange met an empty combo box, where index 1 has nothing to select. This
        // second one runs after the strings are in, and it is also the reason why the log starts
        // with two "edit 841" entries.
        UpdateData(FALSE);
        for (char const* name : { "X-Y", "A0-B0" })
            m_list.AddString(name);
        for (char const* name : { "0", "墙" })
            m_checks.AddString(name);
        // Item 0 starts checked, so when the script checks the second item the log reads "checks
        // 11".
        m_checks.SetCheck(0, 1);
        m_pick.AutoLoad();
        log.push_back("init");
        return TRUE;
    }

    void OnChangeEdit()
    {
        // Reads the control itself, because m_text still holds the old value until the dialog ends
        // with OK.
        CString text;
        m_edit.GetWindowText(text);
        log.push_back("edit " + text.Text());
    }
    void OnSelchangeList()
    {
        CString text;
        m_list.GetText(m_list.GetCurSel(), text);
        log.push_back("list " + text.Text());
    }
    void OnDblclkList() { log.push_back("double " + std::to_string(m_list.GetCurSel())); }
    void OnSelchangeCombo() { log.push_back("combo " + std::to_string(m_combo.GetCurSel())); }
    // Writes both states side by side, item 0 first: "10" would mean that only the first item is
    // checked.
    void OnCheckChange() { log.push_back("checks " + std::to_string(m_checks.GetCheck(0)) + std::to_string(m_checks.GetCheck(1))); }
    void OnSecondMode() { log.push_back("radio"); }
    void OnNew() { log.push_back("new"); }
    void OnPick()
    {
        // Hides the dialog so the user can work in the drawing. Every path out of this handler has
        // to reach CompleteEditorCommand, or the dialog would not come back.
        BeginEditorCommand();
        // Must be sampled between the begin and complete calls, the only time the dialog is
        // expected to be hidden.
        m_hiddenWhilePicking = !IsWindowVisible();
        ads_point picked;
        // Any result other than RTNORM, such as Esc at the prompt, leaves the edit's text as it
        // was.
        if (acedGetPoint(nullptr, "\n选择基点: ", picked) != RTNORM) {
            CompleteEditorCommand();
            return;
        }
        CompleteEditorCommand();
        CString shown;
        // Only the x coordinate is shown: the answer "12.5,7" gives "12.5". The text goes into the
        // control, and the later OK carries it into m_text.
        shown.Format("%g", picked[0]);
        m_edit.SetWindowText(shown);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgTest, CAcUiDialog)
    ON_EN_CHANGE(kEdit, OnChangeEdit)
    ON_LBN_SELCHANGE(kList, OnSelchangeList)
    ON_LBN_DBLCLK(kList, OnDblclkList)
    ON_CBN_SELCHANGE(kCombo, OnSelchangeCombo)
    ON_CLBN_CHKCHANGE(kCheckList, OnCheckChange)
    ON_BN_CLICKED(kRadioSecond, OnSecondMode)
    ON_BN_CLICKED(kNew, OnNew)
    ON_BN_CLICKED(kPick, OnPick)
END_MESSAGE_MAP()

}

TEST(FrameworkDialog, ScriptedActionsReachTheMapAndOkTakesTheControlsIntoTheMembers)
{
    // The lines are played in order, and each one matches one stretch of the expected log below,
    // apart from the final click on OK.
    FrameworkSession session("@dialog 300\n"
                             "@text 210 12.5\n"
                             "@choose 220 A0-B0\n"
                             "@dblclick 220 X-Y\n"
                             "@choose 230 A2\n"
                             "@check 240 墙 on\n"
                             "@click 251\n"
                             "@check 260 off\n"
                             "@click 270\n"
                             "@click 1\n");
    session.add_template(test_template());
    CDlgTest dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Text is typed character by character, so "12.5" raises four change notifications, and the
    // first character replaces the old 841. The double click on X-Y first moves the selection,
    // which gives "list X-Y", and then reports index 0.
    EXPECT_EQ(dialog.log, (std::vector<std::string> { "edit 841", "edit 841", "init", "edit 1", "edit 12", "edit 12.", "edit 12.5",
                              "list A0-B0", "list X-Y", "double 0", "combo 2", "checks 11", "radio", "new", "destroy" }));
    EXPECT_EQ(dialog.m_text, "12.5");
    // Button 251 is the second of its group, hence 1; the combo's A2 is likewise index 2 of A0,
    // A1, A2.
    EXPECT_EQ(dialog.m_mode, 1);
    EXPECT_EQ(dialog.m_titleOn, 0);
    EXPECT_EQ(dialog.m_comboIndex, 2);
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window is gone after the run";
    EXPECT_TRUE(session.host().windows().top_level_windows().size() == 1) << "only the main frame is left";
}

TEST(FrameworkDialog, EnterEndsWithOkAndEscWithCancelWithoutTakingTheControls)
{
    struct Case {
        char const* keys;
        INT_PTR result;
        char const* text;
    };
    // All three runs type 5 over 841. Only the Enter run ends with IDOK and keeps the 5; Esc and
    // the click on button 2, which is IDCANCEL, leave the member at 841.
    for (Case c : { Case { "@text 210 5\n@enter\n", IDOK, "5" }, Case { "@text 210 5\n@esc\n", IDCANCEL, "841" },
             Case { "@text 210 5\n@click 2\n", IDCANCEL, "841" } }) {
        SCOPED_TRACE(c.keys);
        FrameworkSession session(c.keys);
        session.add_template(test_template());
        CDlgTest dialog;
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_text, c.text);
        EXPECT_EQ(dialog.log.back(), "destroy") << "every way out goes through the object's DestroyWindow";
    }
}

TEST(FrameworkDialog, APickHidesTheDialogAndItComesBackWithOrWithoutAPoint)
{
    struct Case {
        char const* answer;
        char const* shown;
    };
    // The answer line is consumed by the point prompt while the dialog is hidden. The "@esc" there
    // cancels only the pick, so the dialog returns and the following click on OK still ends it
    // with IDOK.
    for (Case c : { Case { "12.5,7", "12.5" }, Case { "@esc", "841" } }) {
        SCOPED_TRACE(c.answer);
        FrameworkSession session(std::string("@click 224\n") + c.answer + "\n@click 1\n");
        session.add_template(test_template());
        CDlgTest dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.m_hiddenWhilePicking);
        EXPECT_EQ(dialog.m_text, c.shown);
        EXPECT_NE(session.output().find("选择基点: "), std::string::npos) << session.output();
    }
}

TEST(FrameworkDialog, AMissingTemplateOrAScriptThatDoesNotFitEndsTheRunWithMinusOne)
{
    // No template is added to this session, so the run fails before any window exists and the
    // reason goes to the output.
    FrameworkSession missing("");
    CDlgTest dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_NE(missing.output().find("dialog template 300"), std::string::npos) << missing.output();

    // Here the template exists but has no control 999. The script line cannot be carried out, the
    // run ends with -1, and the window count shows that the dialog was taken down.
    FrameworkSession unfit("@click 999\n");
    unfit.add_template(test_template());
    CDlgTest other;
    EXPECT_EQ(other.DoModal(), -1);
    EXPECT_EQ(unfit.host().windows().top_level_windows().size(), 1u);
}

namespace {

class CDlgBox : public CAcUiDialog {
public:
    CDlgBox()
        : CAcUiDialog(kTemplateId)
    {
    }
    std::vector<int> answers;

protected:
    void OnNew()
    {
        // Both calls block until the script answers, so the results are stored in the order asked:
        // first the yes/no question, then the plain message.
        answers.push_back(MessageBox("确定要删除A1-B1坐标系?", nullptr, MB_YESNO | MB_ICONQUESTION));
        answers.push_back(AfxMessageBox("请输入一个数"));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgBox, CAcUiDialog)
    ON_BN_CLICKED(kNew, OnNew)
END_MESSAGE_MAP()

}

TEST(FrameworkDialog, MessageBoxesAreAnsweredByTheUserAndWrittenToTheTranscript)
{
    // The two answers are used up by the boxes while the handler of button 270 is still running;
    // only then does "@esc" reach the dialog itself.
    FrameworkSession session("@click 270\n@answer no\n@answer ok\n@esc\n");
    session.add_template(test_template());
    CDlgBox dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.answers, (std::vector<int> { IDNO, IDOK }));
    EXPECT_NE(session.output().find("确定要删除A1-B1坐标系?"), std::string::npos) << session.output();
    EXPECT_NE(session.output().find("请输入一个数"), std::string::npos) << session.output();
    EXPECT_NE(session.output().find("tessora-cad"), std::string::npos) << "the host application's title is the caption";
}

TEST(FrameworkDialog, DialogDataIsRememberedPerDialogAcrossDialogObjects)
{
    FrameworkSession session("@esc\n");
    session.add_template(test_template());
    {
        CDlgBox first;
        first.SetDialogName("CDlgDrawFrame");
        first.DoModal();
        // Stored after the run has ended, so the values do not depend on the dialog having a
        // window.
        EXPECT_TRUE(first.SetDialogData("TKSIZE", DWORD(4)));
        EXPECT_TRUE(first.SetDialogData("LENGTH", "594"));
    }
    CDlgBox second;
    // The name is the key: the same name on a new object finds the values the first object stored,
    // although this object is never run.
    second.SetDialogName("CDlgDrawFrame");
    DWORD size = 0;
    CString length;
    EXPECT_TRUE(second.GetDialogData("TKSIZE", size));
    EXPECT_TRUE(second.GetDialogData("LENGTH", length));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(length, "594");
    // A stored value is only returned as the kind it was stored with; asking for "594" as a DWORD
    // gives FALSE.
    EXPECT_FALSE(second.GetDialogData("LENGTH", size)) << "a text is no number";
    // No SetDialogName here, so the lookup does not go to the "CDlgDrawFrame" values.
    CDlgBox other;
    EXPECT_FALSE(other.GetDialogData("TKSIZE", size)) << "another dialog's values are its own";
}

namespace {

// Names one control the template has and one it lacks, so the map check must report exactly one
// line and leave kNew out of it.
class CDlgBroken : public CAcUiDialog {
public:
    CDlgBroken()
        : CAcUiDialog(kTemplateId)
    {
    }

protected:
    void OnGone() { }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgBroken, CAcUiDialog)
    ON_BN_CLICKED(kNew, OnGone)
    ON_BN_CLICKED(999, OnGone)
END_MESSAGE_MAP()

}

TEST(FrameworkDialog, EveryControlOfAMessageMapMustBeInTheTemplate)
{
    FrameworkSession session("");
    session.add_template(test_template());
    // The check needs only an object, not a running dialog: it compares the ids in the object's
    // message map with the registered template of its dialog id.
    EXPECT_TRUE(AfxMissingDialogItems(CDlgTest {}).empty());
    EXPECT_TRUE(AfxMissingDialogItems(CDlgBox {}).empty());
    EXPECT_EQ(AfxMissingDialogItems(CDlgBroken {}), (std::vector<std::string> { "dialog 300: the message map names control 999, which the template lacks" }));
}

TEST(FrameworkControls, NumericEditsConvertToTheDrawingsFormAndValidateTheirRange)
{
    FrameworkSession session("");
    win::DialogTemplate t = test_template();
    // The window is made directly in the window layer, with no framework dialog around it. No data
    // exchange runs, so the edit is attached and released by hand.
    win::Dialog& window = *win::create_dialog(session.host().windows(), t, &session.main_frame(), {}).release_value();
    CAcUiNumericEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(reinterpret_cast<HWND>(window.child_by_id(kEdit))));
    // With these bounds "400" is a well-formed number that fails on range alone, while "abc" and
    // the empty text fail because they are no numbers.
    edit.SetRange(0, 360);
    struct Case {
        char const* typed;
        char const* converted;
        bool valid;
    };
    // A new metric drawing: LUPREC 4, DIMZIN 8.
    for (Case c : { Case { "12.50000", "12.5", true }, Case { "400", "400", false }, Case { "abc", "abc", false },
             Case { "", "", false }, Case { "1e2", "100", true } }) {
        SCOPED_TRACE(c.typed);
        edit.SetWindowText(c.typed);
        // Convert rewrites the text in the control, so the result has to be read back from the
        // window. Validate then judges the rewritten text: "1e2" has become "100", which lies
        // within 0 to 360. Text that is no number stays as typed.
        edit.Convert();
        CString shown;
        edit.GetWindowText(shown);
        EXPECT_EQ(shown, c.converted);
        EXPECT_EQ(edit.Validate(), c.valid);
    }
    // The edit object lets go of its handle before the window is destroyed, so it does not keep a
    // handle to a control that no longer exists.
    edit.Detach();
    session.host().windows().destroy_window(window);
}

namespace {

// Copies its parent's icons as every dialog of the add-on does, and keeps Enter for itself.
class CDlgKeys : public CAcUiDialog {
public:
    CDlgKeys()
        : CAcUiDialog(kTemplateId)
    {
    }
    int enters { 0 };
    bool parentIsFrame { false };

    // Returning TRUE ends the handling of the message, so Enter never reaches the default button.
    // Everything else goes to the base class, which is how Esc still closes the dialog.
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
            ++enters;
            return TRUE;
        }
        return CAcUiDialog::PreTranslateMessage(message);
    }

protected:
    BOOL OnInitDialog() override
    {
        CAcUiDialog::OnInitDialog();
        CWnd* parent = GetParent();
        // Stays false without a parent, so the flag covers both that a parent exists and that it
        // is the main frame's class.
        parentIsFrame = parent && parent->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd));
        if (parent) {
            SetIcon(parent->GetIcon(TRUE), TRUE);
            SetIcon(parent->GetIcon(FALSE), FALSE);
        }
        CenterWindow();
        return TRUE;
    }
};

}

TEST(FrameworkDialog, PreTranslationSeesKeysFirstAndIconsComeFromTheParent)
{
    FrameworkSession session("@enter\n@esc\n");
    session.add_template(test_template());
    auto icon = std::make_shared<win::Canvas>(win::Canvas::create({ 16, 16 }).release_value());
    // Only the big icon is set, so the two copies made in OnInitDialog can be told apart: one must
    // be this icon, the other null.
    session.main_frame().set_icon(win::icon_big, icon);
    win::Icon small_icon;
    win::Icon big_icon;
    // Called once the dialog is shown, after OnInitDialog has copied the icons. It writes to the
    // locals by reference, so they have to outlive DoModal.
    session.host().framework_services().set_on_dialog_shown([&](win::Dialog& dialog) {
        big_icon = dialog.icon(win::icon_big);
        small_icon = dialog.icon(win::icon_small);
    });
    CDlgKeys dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Enter was taken before the dialog manager saw it";
    EXPECT_EQ(dialog.enters, 1);
    EXPECT_TRUE(dialog.parentIsFrame) << "the parent is the host's main frame";
    EXPECT_EQ(big_icon, icon);
    EXPECT_EQ(small_icon, nullptr) << "the frame has no small icon, so the dialog shows none";
}

namespace {

// Attaches two objects to one control and one to a control the template lacks.
class CDlgMisattached : public CAcUiDialog {
public:
    // The id for the second attachment. Passing kEdit makes both members claim the same control;
    // 999 asks for one that does not exist.
    explicit CDlgMisattached(int missing)
        : CAcUiDialog(kTemplateId)
        , m_missing(missing)
    {
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // This order matters: the first object takes control 210, so the second is the one that
        // gets reported.
        DDX_Control(dx, kEdit, m_first);
        DDX_Control(dx, m_missing, m_second);
    }

private:
    int m_missing;
    CEdit m_first;
    CEdit m_second;
};

}

TEST(FrameworkDialog, AControlThatCannotBeAttachedIsReportedOnTheCommandLine)
{
    struct Case {
        int id;
        char const* message;
    };
    // Both faults produce a message rather than a failed run, so the script's "@esc" still ends
    // the dialog normally with IDCANCEL.
    for (Case c : { Case { kEdit, "dialog 300: control 210 is attached to another object" }, Case { 999, "dialog 300 has no control 999" } }) {
        SCOPED_TRACE(c.id);
        FrameworkSession session("@esc\n");
        session.add_template(test_template());
        CDlgMisattached dialog(c.id);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the dialog still runs";
        EXPECT_NE(session.output().find(c.message), std::string::npos) << session.output();
    }
}
