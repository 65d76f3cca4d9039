// The layer-state memory dialog: its list of records and the five buttons that act on them.
#include "module/layers/DlgLayerMemory.h"

#include "module/layers/DlgLayerSelect.h"
#include "module/layers/LayerStateRecord.h"
#include "module/resources/LayerMemoryTemplate.h"
#include "module/ui/DialogBehaviour.h"

#include "helper/ArkFind.h"
#include "helper/ArxDistionary.h"
#include "helper/ArxLayer.h"

namespace {

// Every layer of the drawing with its off state now.
void ReadCurrentLayerStates(ArxStringArray& names, AcArray<int>& states)
{
    // The names come first because the state query is handed that list. BuildLayerStateChain later
    // pairs the two lists by index and refuses them when their lengths differ.
    ArxLayer::Arx_GetCLayerNameArr(names);
    ArxLayer::Arx_GetLayerOffState(names, states);
}

}

// Two handlers keep the name field and the list in step: a list selection is copied into the
// field, and a typed name that matches an entry selects it. The four record buttons then act on
// the text in the field, not on the list selection.
BEGIN_MESSAGE_MAP(CDlgLayerMemory, CAcUiDialog)
    ON_BN_CLICKED(IDC_LAYER_MEMORIZE, OnMemorize)
    ON_BN_CLICKED(IDC_LAYER_SHOW_RECORD, OnShowRecord)
    ON_BN_CLICKED(IDC_LAYER_DELETE_RECORD, OnDeleteRecord)
    ON_BN_CLICKED(IDC_LAYER_EDIT_RECORD, OnEditRecord)
    ON_LBN_SELCHANGE(IDC_LAYER_RECORD_LIST, OnSelchangeRecordList)
    ON_EN_CHANGE(IDC_LAYER_RECORD_NAME, OnChangeRecordName)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgLayerMemory::CDlgLayerMemory(CWnd* parent)
    : CAcUiDialog(IDD_LAYER_MEMORY, parent)
    , m_dictionaryName(kLayerMemoryDictionary)
{
}

void CDlgLayerMemory::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LAYER_RECORD_NAME, m_recordName);
    DDX_Control(dx, IDC_LAYER_RECORD_LIST, m_recordList);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_LAYER_SHOW_RECORD, m_showButton);
    DDX_Control(dx, IDC_LAYER_DELETE_RECORD, m_deleteButton);
    DDX_Control(dx, IDC_LAYER_EDIT_RECORD, m_editButton);
    DDX_Control(dx, IDC_LAYER_MEMORIZE, m_memorizeButton);
}

BOOL CDlgLayerMemory::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members to their windows.
    // Shading the buttons or filling the list before it would act on controls that have no window
    // yet.
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    ShadeDialogButtons({ &m_memorizeButton, &m_showButton, &m_deleteButton, &m_editButton }, m_cancelButton);
    ArxStringArray records;
    ArxDistionary::Arx_ReadDictRecNameArr(m_dictionaryName, records);
    for (std::string const& record : records)
        m_recordList.AddString(record.c_str());
    if (m_recordList.GetCount() > 0)
        ShowEntry(0);
    CenterWindow();
    return TRUE;
}

int CDlgLayerMemory::FindRecordInList(CString const& name) const
{
    CString entry;
    for (int i = 0; i < m_recordList.GetCount(); ++i) {
        m_recordList.GetText(i, entry);
        // The comparison respects case, unlike the list box's own string search, so "Walls" does
        // not find "WALLS".
        if (entry == name)
            return i;
    }
    return -1;
}

int CDlgLayerMemory::StoreLayerRecord(CString const& name, ArxStringArray const& names, AcArray<int> const& states)
{
    // A null chain covers empty or unequal lists as well as a pair that could not be built; the
    // dictionary is not touched then.
    ResbufChain chain = BuildLayerStateChain(names, states);
    if (!chain)
        return 0;
    // Only a raw pointer is lent here, so the chain still belongs to this method. The result is
    // kept first so that the chain is released whether or not the write succeeded.
    int const stored = ArxDistionary::Arx_PasteNamedObjDict(m_dictionaryName, name.Text(), chain.get());
    acutRelRb(chain);
    return stored ? 1 : 0;
}

int CDlgLayerMemory::ReadLayerRecord(CString const& name, ArxStringArray& names, AcArray<int>& states)
{
    // Cleared before the read, because ParseLayerStateChain, which also clears them, is not
    // reached when the read fails.
    names.removeAll();
    states.removeAll();
    ResbufChain chain;
    if (!ArxDistionary::Arx_ReadNamedObjDict(m_dictionaryName, name.Text(), chain))
        return 0;
    ParseLayerStateChain(chain.get(), names, states);
    acutRelRb(chain);
    return 1;
}

int CDlgLayerMemory::ReplaceLayerRecord(CString const& name, ArxStringArray const& names, AcArray<int> const& states)
{
    if (!ArxDistionary::Arx_DeleteNamedObjDict(m_dictionaryName, name.Text()))
        return 0;
    StoreLayerRecord(name, names, states);
    return 1;
}

CString CDlgLayerMemory::TypedName() const
{
    CString name;
    m_recordName.GetWindowText(name);
    return name;
}

void CDlgLayerMemory::ShowEntry(int index)
{
    CString text;
    m_recordList.GetText(index, text);
    // Setting the text can raise the field's change notification and so run OnChangeRecordName,
    // which may select an entry itself. Selecting index last makes the requested entry win.
    // SetCurSel sends no selection notification, so the two handlers do not call each other
    // endlessly.
    m_recordName.SetWindowText(text);
    m_recordList.SetCurSel(index);
}

void CDlgLayerMemory::OnMemorize()
{
    CString const name = TypedName();
    int const index = FindRecordInList(name);
    ArxStringArray names;
    AcArray<int> states(0, 8);
    ReadCurrentLayerStates(names, states);
    // A name not in the list is stored without a question and enters the list at the top, but only
    // after the write succeeded, so a refused name never shows up as a record.
    if (index == -1) {
        if (!StoreLayerRecord(name, names, states))
            return;
        m_recordList.InsertString(0, name);
        m_recordList.SelectString(0, name);
        return;
    }
    CString question;
    question.Format("<%s>记录已经存在, 是否覆盖?", name.GetString());
    if (MessageBox(question, "记忆", MB_YESNO) != IDYES)
        return;
    if (!ReplaceLayerRecord(name, names, states))
        return;
    // The entry is replaced by inserting and then deleting. With index 2 the new entry takes
    // position 2, the old one moves to 3, which is index + 1, and is removed; the other entries
    // end up where they were.
    m_recordList.InsertString(index, name);
    m_recordList.DeleteString(index + 1);
}

void CDlgLayerMemory::OnShowRecord()
{
    CString const name = TypedName();
    if (FindRecordInList(name) == -1)
        return;
    ArxStringArray names;
    AcArray<int> states(0, 8);
    // A record that can no longer be read changes no layer, rather than turning every one off.
    if (!ReadLayerRecord(name, names, states))
        return;
    // Names beyond the record's last state have no state to apply and keep theirs.
    for (int i = 0; i < names.length() && i < states.length(); ++i)
        ArxLayer::Arx_SetLayerOffState(names[i], states[i] == 1);
    // The second pass turns off layers the record does not name, such as those created after it
    // was saved. With a record of A = 0 and B = 1 and a drawing holding A, B and C, A ends on, B
    // off and C off.
    ArxStringArray layers;
    ArxLayer::Arx_GetCLayerNameArr(layers);
    for (std::string const& layer : layers)
        if (ArkFind::Arx_FindstrInstrArr(layer, names) == -1)
            ArxLayer::Arx_SetLayerOffState(layer, true);
    CAcUiDialog::OnOK();
}

void CDlgLayerMemory::OnDeleteRecord()
{
    CString const name = TypedName();
    int const index = FindRecordInList(name);
    if (index == -1 || !ArxDistionary::Arx_DeleteNamedObjDict(m_dictionaryName, name.Text()))
        return;
    m_recordList.DeleteString(index);
    // The selection stays at the same position, or moves to the new last entry when the last was
    // deleted. Of three records, deleting index 0 shows the new entry 0; deleting index 2 leaves
    // two, so entry 1 is shown.
    int const remaining = m_recordList.GetCount();
    if (remaining == 0)
        m_recordName.SetWindowText("");
    else
        ShowEntry(index < remaining ? index : remaining - 1);
}

void CDlgLayerMemory::OnEditRecord()
{
    CString const name = TypedName();
    if (FindRecordInList(name) == -1)
        return;
    CDlgLayerSelect select(this);
    // Rewriting a record that cannot be read, or holds no layer, would only lose it.
    if (!ReadLayerRecord(name, select.m_layerNames, select.m_offStates) || select.m_layerNames.isEmpty())
        return;
    if (select.DoModal() != IDOK)
        return;
    // The pick dialog rebuilds m_offStates with one state per name on OK, so the lists have equal
    // lengths here even if the record read held fewer states than names.
    ReplaceLayerRecord(name, select.m_layerNames, select.m_offStates);
}

void CDlgLayerMemory::OnSelchangeRecordList()
{
    int const index = m_recordList.GetCurSel();
    if (index >= 0)
        ShowEntry(index);
}

void CDlgLayerMemory::OnChangeRecordName()
{
    // A name that matches nothing leaves the selection where it was, so while a new name is being
    // typed the selected entry can differ from the field.
    int const index = FindRecordInList(TypedName());
    if (index != -1)
        m_recordList.SetCurSel(index);
}

void CDlgLayerMemory::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}
