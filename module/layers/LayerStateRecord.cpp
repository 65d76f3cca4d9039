// Layer-state records to and from result-buffer chains.
#include "module/layers/LayerStateRecord.h"

namespace {

// Converts between two parallel lists and a linked chain of name and state items. Building
// requires equal list lengths; parsing collects names and states independently, so a damaged chain
// can yield lists of different lengths.
constexpr int kLayerNameGroup = 1;
constexpr int kOffStateGroup = 70;

}

ResbufChain BuildLayerStateChain(ArxStringArray const& names, AcArray<int> const& states)
{
    if (names.isEmpty() || names.length() != states.length())
        return nullptr;
    ResbufChain chain;
    resbuf* tail = nullptr;
    for (int i = 0; i < names.length(); ++i) {
        ResbufChain pair = acutBuildList(kLayerNameGroup, names[i], kOffStateGroup, states[i]);
        if (!pair)
            return nullptr;
        // Taken before the move, which leaves pair null. The pair's second node becomes the tail,
        // so the next layer's name is linked after this layer's state.
        resbuf* const pairTail = pair->rbnext.get();
        (tail ? tail->rbnext : chain) = std::move(pair);
        tail = pairTail;
    }
    return chain;
}

void ParseLayerStateChain(resbuf const* chain, ArxStringArray& names, AcArray<int>& states)
{
    names.removeAll();
    states.removeAll();
    for (resbuf const* item = chain; item; item = item->rbnext.get()) {
        if (item->restype == kLayerNameGroup)
            names.append(item->resval.rstring);
        else if (item->restype == kOffStateGroup)
            states.append(item->resval.rint);
    }
}
