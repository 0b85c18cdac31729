/*
 * Holds a channel's subscribers in a reference-counted heap block. While only the channel refers
 * to the block, changes edit it in place; while a raise also holds it, they build a new block, so
 * the raise keeps walking the old list. Construction and destruction link the channel into and out
 * of the live list.
 */
#include "engine/core/Channel.h"

#include <cassert>
#include <cstdlib>
#include <new>

namespace pd {

ChannelBase::Block* ChannelBase::NewBlock(uint32_t capacity) {
    if (capacity < 1) capacity = 1;
    // Block already contains one Subscriber, so capacity 2 needs room for one more; the clamp
    // above keeps the subtraction from wrapping at 0.
    size_t bytes = sizeof(Block) + sizeof(Subscriber) * (capacity - 1);
    auto* b = static_cast<Block*>(::operator new(bytes));
    b->refs = 1;
    b->size = 0;
    b->capacity = capacity;
    return b;
}

void ChannelBase::Release(Block* b) {
    if (--b->refs == 0) Free(b);
}

void ChannelBase::Free(Block* b) { ::operator delete(b); }

ChannelBase::ChannelBase(const char* name, ChannelKind kind, void* noOpReceiver)
    : _block(NewBlock(2)), _name(name ? name : ""), _kind(kind) {
    _block->items[0] = {noOpReceiver, nullptr};  // thunk set by the typed channel
    _block->size = 1;
    _older = s_newest;
    if (_older) _older->_newer = this;
    s_newest = this;
}

ChannelBase::~ChannelBase() {
    if (_newer)
        _newer->_older = _older;
    else
        s_newest = _older;
    if (_older) _older->_newer = _newer;
    Release(_block);
}

void ChannelBase::Add(Subscriber s) {
    Block* b = _block;
    if (b->refs == 1 && b->size < b->capacity) {
        b->items[b->size++] = s;
        return;
    }
    // Being raised, or full: one new block holding the old list plus s.
    uint32_t cap = b->size < b->capacity ? b->capacity : b->capacity * 2;
    // A full block of 2 grows to 4; one with room that is being raised keeps its capacity.
    Block* n = NewBlock(cap);
    for (uint32_t i = 0; i < b->size; ++i) n->items[i] = b->items[i];
    n->items[b->size] = s;
    n->size = b->size + 1;
    _block = n;
    // Drops only the channel's reference, so a running raise still frees b when it ends.
    Release(b);
}

void ChannelBase::Remove(Subscriber s) {
    Block* b = _block;
    int found = -1;
    // Walking backwards picks the newest of several equal entries.
    for (int i = static_cast<int>(b->size) - 1; i >= 1; --i)  // entry 0, the no-op, stays
        if (b->items[i] == s) {
            found = i;
            break;
        }
    if (found < 0) return;
    if (b->refs == 1) {
        for (uint32_t i = static_cast<uint32_t>(found); i + 1 < b->size; ++i) b->items[i] = b->items[i + 1];
        --b->size;
        return;
    }
    Block* n = NewBlock(b->capacity);
    uint32_t k = 0;
    for (uint32_t i = 0; i < b->size; ++i)
        if (static_cast<int>(i) != found) n->items[k++] = b->items[i];
    n->size = k;
    _block = n;
    Release(b);
}

}  // namespace pd
