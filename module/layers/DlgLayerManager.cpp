// The layer panel: its window, its buttons and the command text each one sends.
#include "module/layers/DlgLayerManager.h"

#include "module/ui/DialogBehaviour.h"
#include "module/ui/ModalDialogRun.h"

#include "helper/ArxShell.h"

#include "host/sdk/AcApDocManager.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/framework/AfxWin.h"


namespace {

// These ids link the button table in OnCreate to the message map; each must stay unique within the
// bar.
constexpr int IDC_ALL_LAYER = 301;
constexpr int IDC_SEL_ONE_LAYER = 302;
constexpr int IDC_ON_ONE_LAYER = 303;
constexpr int IDC_OFF_ONE_LAYER = 304;
constexpr int IDC_DELETE_LAYER = 305;
constexpr int IDC_MEMORY_LAYER = 306;
constexpr int IDC_UNITE_LAYER = 307;
constexpr int IDC_DECOMPOSE_LAYER = 308;

constexpr char const* kButtonFace = "宋体";
constexpr LONG kButtonFontHeight = 12;
constexpr LONG kButtonFontWeight = 400;

// The client rectangle a bar is made with, in pixels.
CRect const kBarRect { 0, 0, 80, 212 };

// Each 82 x 22 pixels, 3 pixels apart, top to bottom in this order.
struct PanelButton {
    // A pointer to member rather than a reference, so a row names a button without needing a panel
    // object; OnCreate applies it to this.
    CShadedPushButton CDlgLayerManager::*button;
    char const* caption;
    CRect rect;
    UINT id;
};

// The document stays locked for writing while the object lives.
class CDocumentLock {
public:
    explicit CDocumentLock(AcApDocument* document)
        : m_document(document)
    {
        // The result is kept so that the destructor gives back only a lock that was really
        // obtained; an unlock without one would upset the document's lock count.
        m_locked = acDocManager->lockDocument(m_document, AcAp::kWrite, nullptr, nullptr, true) == Acad::eOk;
    }
    ~CDocumentLock()
    {
        if (m_locked)
            acDocManager->unlockDocument(m_document);
    }
    CDocumentLock(CDocumentLock const&) = delete;
    CDocumentLock& operator=(CDocumentLock const&) = delete;

private:
    AcApDocument* m_document;
    bool m_locked { false };
};

}

IMPLEMENT_DYNAMIC(CDlgLayerManager, CAcUiDockControlBar)

BEGIN_MESSAGE_MAP(CDlgLayerManager, CAcUiDockControlBar)
    ON_WM_CREATE()
    ON_BN_CLICKED(IDC_ALL_LAYER, OnAllLayer)
    ON_BN_CLICKED(IDC_SEL_ONE_LAYER, OnSelOneLayer)
    ON_BN_CLICKED(IDC_ON_ONE_LAYER, OnOnOneLayer)
    ON_BN_CLICKED(IDC_OFF_ONE_LAYER, OnOffOneLayer)
    ON_BN_CLICKED(IDC_DELETE_LAYER, OnDeleteLayer)
    ON_BN_CLICKED(IDC_MEMORY_LAYER, OnMemoryLayer)
    ON_BN_CLICKED(IDC_UNITE_LAYER, OnUniteLayer)
    ON_BN_CLICKED(IDC_DECOMPOSE_LAYER, OnDecomposeLayer)
END_MESSAGE_MAP()

CDlgLayerManager::CDlgLayerManager()
    : CAcUiDockControlBar(2)
{
}

BOOL CDlgLayerManager::CreateBarWindow(CWnd* parent, LPCTSTR title)
{
    CModuleResourceScope const resources;
    LPCTSTR const windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    // Create sends WM_CREATE before it returns, so OnCreate has already made the buttons when the
    // caller gets the result.
    return Create(windowClass, title, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kBarRect, parent, 0);
}

int CDlgLayerManager::OnCreate(LPCREATESTRUCT create)
{
    // Returning -1 makes Windows abandon the window, and Create then reports failure.
    if (CAcUiDockControlBar::OnCreate(create) == -1)
        return -1;
    // Rows stand in screen order, not id order. Each top is 25 below the last, 22 for the button
    // and 3 for the gap: the eighth starts at 15 + 7 * 25 = 190 and ends at 212, the bar's height.
    // A further button needs a taller bar.
    PanelButton const buttons[] = {
        { &CDlgLayerManager::m_allLayerButton, "显示全部层", { 5, 15, 87, 37 }, IDC_ALL_LAYER },
        { &CDlgLayerManager::m_onOneLayerButton, "显示指定层", { 5, 40, 87, 62 }, IDC_ON_ONE_LAYER },
        { &CDlgLayerManager::m_offOneLayerButton, "关闭指定层", { 5, 65, 87, 87 }, IDC_OFF_ONE_LAYER },
        { &CDlgLayerManager::m_selOneLayerButton, "设定当前层", { 5, 90, 87, 112 }, IDC_SEL_ONE_LAYER },
        { &CDlgLayerManager::m_uniteLayerButton, "合并相关层", { 5, 115, 87, 137 }, IDC_UNITE_LAYER },
        { &CDlgLayerManager::m_decomposeLayerButton, "分解相关层", { 5, 140, 87, 162 }, IDC_DECOMPOSE_LAYER },
        { &CDlgLayerManager::m_deleteLayerButton, "删除指定层", { 5, 165, 87, 187 }, IDC_DELETE_LAYER },
        { &CDlgLayerManager::m_memoryLayerButton, "层显示记忆", { 5, 190, 87, 212 }, IDC_MEMORY_LAYER },
    };
    // The bar is the parent, which is why the clicks arrive in its message map. Fonts and shading
    // follow in a second pass, once all the buttons have been created.
    for (PanelButton const& row : buttons)
        (this->*row.button).Create(row.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, row.rect, this, row.id);
    for (PanelButton const& row : buttons) {
        CShadedPushButton& button = this->*row.button;
        button.SetTextFont(kButtonFace, kButtonFontHeight, kButtonFontWeight, 0, 0);
        button.ApplyShading(kCommandShadingStyle, kShadingGranularity, kShadingHighlight, 0, 0);
    }
    return 0;
}

// The panel does no layer work itself: it hands the command's text to the application. Without a
// working database there is no drawing to act on, and nothing is sent.
void CDlgLayerManager::SendLayerCommand(char const* text)
{
    if (!acdbHostApplicationServices()->workingDatabase())
        return;
    AcApDocument* document = acDocManager->curDocument();
    {
        // The inner block ends the lock right after the text is sent, before the current document
        // is set again below.
        CDocumentLock const lock(document);
        ArxShell::Arx_sendCommandToAutoCAD(text);
    }
    // Sets the same document as current with no lock mode and without activating its window.
    acDocManager->setCurDocument(document, AcAp::kNone, false);
}

// The trailing space in each text acts as Enter on the command line; without it the command name
// would sit there unfinished.
void CDlgLayerManager::OnAllLayer() { SendLayerCommand("ONALLLAYER "); }
void CDlgLayerManager::OnSelOneLayer() { SendLayerCommand("SELONELAYER "); }
void CDlgLayerManager::OnOnOneLayer() { SendLayerCommand("ONONELAYER "); }
void CDlgLayerManager::OnOffOneLayer() { SendLayerCommand("OFFONELAYER "); }
// No question is asked here, since DeletePickedLayers asks for confirmation once the entities are
// picked.
void CDlgLayerManager::OnDeleteLayer() { SendLayerCommand("DELETELAYER "); }
void CDlgLayerManager::OnMemoryLayer() { SendLayerCommand("MEMORYLAYER "); }
void CDlgLayerManager::OnUniteLayer() { SendLayerCommand("UNITELAYER "); }
// This command opens a modal dialog, unlike the deletion, which talks to the user mainly on the
// command line.
void CDlgLayerManager::OnDecomposeLayer() { SendLayerCommand("DECOMPOSELAYER "); }
