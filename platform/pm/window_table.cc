// The window table: 32-bit handles (slot and generation) to the records behind them.
#include <assert.h>

#include <memory>
#include <mutex>

#include "win_internal.h"

namespace {

// Handle layout: bits 0-15 slot + kFirstSlot, bits 16-31 the slot's generation (never 0), so a
// handle of a destroyed window stays dead when its slot is reused.
constexpr ULONG kFirstSlot = 16;

struct Slot {
  std::unique_ptr<WindowRec> rec;
  USHORT generation = 0;
};

std::mutex tableLock;  // guards the slot vector; records are touched on the main thread only
std::vector<Slot> slotTable;

Slot *slotOf(HWND hwnd) {
  ULONG index = hwnd & 0xFFFF;
  if (index < kFirstSlot) return nullptr;
  index -= kFirstSlot;
  if (index >= slotTable.size()) return nullptr;
  Slot &slot = slotTable[index];
  if (!slot.rec || slot.generation != (hwnd >> 16)) return nullptr;
  return &slot;
}

}  // namespace

// Table lookup under the lock; the record itself is used on the main thread.
WindowRec *winFind(HWND hwnd) {
  std::lock_guard<std::mutex> guard(tableLock);
  Slot *slot = slotOf(hwnd);
  return slot ? slot->rec.get() : nullptr;
}

bool winIsLive(HWND hwnd) {
  std::lock_guard<std::mutex> guard(tableLock);
  Slot *slot = slotOf(hwnd);
  return slot && !slot->rec->destroying;
}

// A free slot (or a new one) gets the next generation.
WindowRec *winNew(WinKind kind) {
  std::lock_guard<std::mutex> guard(tableLock);
  size_t index = 0;
  while (index < slotTable.size() && slotTable[index].rec) index++;
  if (index == slotTable.size()) slotTable.emplace_back();
  if (index + kFirstSlot > 0xFFFF) return nullptr;
  Slot &slot = slotTable[index];
  slot.generation = static_cast<USHORT>(slot.generation + 1 == 0 ? 1 : slot.generation + 1);
  slot.rec = std::make_unique<WindowRec>();
  slot.rec->hwnd = (static_cast<ULONG>(slot.generation) << 16) | static_cast<ULONG>(index + kFirstSlot);
  slot.rec->kind = kind;
  return slot.rec.get();
}

void winFree(HWND hwnd) {
  std::unique_ptr<WindowRec> gone;
  {
    std::lock_guard<std::mutex> guard(tableLock);
    Slot *slot = slotOf(hwnd);
    if (slot) gone = std::move(slot->rec);
  }
}

// Widgets carry their handle as a dynamic property.
HWND winFromWidget(const QWidget *w) {
  for (; w; w = w->parentWidget()) {
    QVariant v = w->property("tkHwnd");
    if (v.isValid()) {
      HWND hwnd = v.toUInt();
      if (winFind(hwnd)) return hwnd;
    }
  }
  return 0;
}

void winSetWidget(WindowRec *rec, QWidget *w) {
  assert(pmIsMainThread());  // widgets live on the main thread
  rec->widget = w;
  if (w) w->setProperty("tkHwnd", QVariant::fromValue<uint>(rec->hwnd));
}

std::vector<HWND> winTopLevels() {
  std::lock_guard<std::mutex> guard(tableLock);
  std::vector<HWND> out;
  for (Slot &slot : slotTable)
    if (slot.rec && !slot.rec->destroying && (slot.rec->kind == WinKind::Frame || slot.rec->kind == WinKind::Dialog) &&
        (slot.rec->parent == HWND_DESKTOP || slot.rec->parent == 0))
      out.push_back(slot.rec->hwnd);
  return out;
}

LONG copyOut(const std::string &s, LONG cchMax, char *buf) {
  if (!buf || cchMax <= 0) return 0;
  size_t n = s.size();
  if (n > static_cast<size_t>(cchMax - 1)) {
    n = cchMax - 1;
    // Never cut a UTF-8 sequence in half.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) n--;
  }
  memcpy(buf, s.data(), n);
  buf[n] = '\0';
  return static_cast<LONG>(n);
}
