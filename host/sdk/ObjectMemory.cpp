// The memory of the facade's object views: free lists by size, so that opening and closing an
// object costs no trip through the general allocator.
//
// The host runs on one thread, so the lists are plain statics (a thread-local would cost a call
// per view in a shared library); they are trivially destructible, so that a view freed late in
// the program's exit still finds them, and what they hold goes back with the process. Under the
// address sanitizer every view comes from the heap, which keeps each view's lifetime visible to it.
#include "host/sdk/AcDbObject.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 16;
// The largest view is well below this; anything larger goes to the heap.
constexpr std::size_t kLargest = 256;

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* g_free[kLargest / kStep] {};

std::size_t sizeClass(std::size_t size)
{
    return (size + kStep - 1) / kStep - 1;
}

}

void* AcDbObject::operator new(std::size_t size)
{
    if (!kPooled || size > kLargest)
        return ::operator new(size);
    FreeBlock*& head = g_free[sizeClass(size)];
    if (!head)
        return ::operator new((sizeClass(size) + 1) * kStep);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void AcDbObject::operator delete(void* memory, std::size_t size)
{
    if (!memory)
        return;
    if (!kPooled || size > kLargest) {
        ::operator delete(memory);
        return;
    }
    FreeBlock*& head = g_free[sizeClass(size)];
    head = new (memory) FreeBlock { head };
}
