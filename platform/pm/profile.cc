// The user profile: application -> key -> bytes in one per-user file, rewritten atomically.
//
// File $XDG_CONFIG_HOME/tockley/user.profile (default ~/.config/tockley/), little-endian:
//   offset size  field
//        0    8  magic "TKPRF001"
//        8    4  number of applications A
//   then A times, applications in byte order of their names:
//             4  name length n (1..65535)
//             n  application name (bytes, no terminator)
//             4  number of keys K
//        then K times, keys in byte order:
//             4  key length k (1..65535)
//             k  key name (bytes, no terminator)
//             4  data length d
//             d  data, exactly as written
// Every write reads the file again under the lock file user.profile.lock (QLockFile, so two
// processes never lose each other's writes), changes it and writes it whole to a temporary file
// that is flushed and renamed over the old one (QSaveFile). Every query reads the file afresh, so
// another process's writes are seen at once. A file that cannot be parsed reads as empty and is
// kept as user.profile.bad before the next write replaces it.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <map>
#include <mutex>
#include <string>

#include "pm_prf.h"

namespace {

using Profile = std::map<std::string, std::map<std::string, std::string>>;

const char kMagic[8] = {'T', 'K', 'P', 'R', 'F', '0', '0', '1'};
constexpr size_t kMaxName = 65535;
std::mutex profileLock;  // one reader or writer of the file per process at a time

QString profileDir() {
  QByteArray config = qgetenv("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = qgetenv("HOME") + "/.config";
  return QString::fromLocal8Bit(config) + "/tockley";
}

QString profilePath() { return profileDir() + "/user.profile"; }

class Reader {
 public:
  explicit Reader(const QByteArray &bytes) : bytes_(bytes) {}
  bool u32(uint32_t *v) {
    if (pos_ + 4 > static_cast<size_t>(bytes_.size())) return false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes_.constData()) + pos_;
    *v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    pos_ += 4;
    return true;
  }
  bool bytes(uint32_t n, std::string *out) {
    if (pos_ + n > static_cast<size_t>(bytes_.size())) return false;
    out->assign(bytes_.constData() + pos_, n);
    pos_ += n;
    return true;
  }
  bool atEnd() const { return pos_ == static_cast<size_t>(bytes_.size()); }

 private:
  const QByteArray &bytes_;
  size_t pos_ = 0;
};

void putU32(QByteArray *out, uint32_t v) {
  char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out->append(b, 4);
}

// Parses the whole file; false when it is not a profile (a missing file is an empty profile).
bool load(Profile *profile, bool *corrupt) {
  profile->clear();
  *corrupt = false;
  QFile file(profilePath());
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray data = file.readAll();
  Reader in(data);
  std::string magic;
  uint32_t apps;
  bool ok = in.bytes(8, &magic) && magic == std::string(kMagic, 8) && in.u32(&apps);
  for (uint32_t a = 0; ok && a < apps; a++) {
    uint32_t length, keys;
    std::string app;
    ok = in.u32(&length) && length && length <= kMaxName && in.bytes(length, &app) && in.u32(&keys);
    for (uint32_t k = 0; ok && k < keys; k++) {
      std::string key, value;
      uint32_t valueLength;
      ok = in.u32(&length) && length && length <= kMaxName && in.bytes(length, &key) && in.u32(&valueLength) &&
           in.bytes(valueLength, &value);
      if (ok) (*profile)[app][key] = value;
    }
  }
  if (!ok || !in.atEnd()) {
    profile->clear();
    *corrupt = true;
    return false;
  }
  return true;
}

bool save(const Profile &profile) {
  QByteArray out(kMagic, 8);
  size_t apps = 0;
  for (auto &[app, keys] : profile) apps += keys.empty() ? 0 : 1;
  putU32(&out, static_cast<uint32_t>(apps));
  for (auto &[app, keys] : profile) {
    if (keys.empty()) continue;
    putU32(&out, static_cast<uint32_t>(app.size()));
    out.append(app.data(), static_cast<qsizetype>(app.size()));
    putU32(&out, static_cast<uint32_t>(keys.size()));
    for (auto &[key, value] : keys) {
      putU32(&out, static_cast<uint32_t>(key.size()));
      out.append(key.data(), static_cast<qsizetype>(key.size()));
      putU32(&out, static_cast<uint32_t>(value.size()));
      out.append(value.data(), static_cast<qsizetype>(value.size()));
    }
  }
  QSaveFile file(profilePath());
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Owner only: the profile holds the screen lock's password hash.
  if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(out) != out.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool validName(PCSZ name) { return name && *name && strlen(name) <= kMaxName; }

bool knownProfile(HINI hini) { return hini == HINI_USERPROFILE || hini == HINI_PROFILE || hini == HINI_SYSTEMPROFILE; }

// Reads, applies change and writes back, all under the lock file.
BOOL modify(const std::function<void(Profile &)> &change) {
  std::lock_guard<std::mutex> guard(profileLock);
  if (!QDir().mkpath(profileDir())) return FALSE;
  QFile::setPermissions(profileDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QLockFile lock(profilePath() + ".lock");
  lock.setStaleLockTime(30000);
  if (!lock.tryLock(10000)) return FALSE;
  Profile profile;
  bool corrupt;
  if (!load(&profile, &corrupt)) {
    if (!corrupt) return FALSE;  // unreadable: leave it alone rather than overwrite it
    QFile::remove(profilePath() + ".bad");
    QFile::copy(profilePath(), profilePath() + ".bad");
  }
  change(profile);
  return save(profile) ? TRUE : FALSE;
}

Profile read() {
  std::lock_guard<std::mutex> guard(profileLock);
  Profile profile;
  bool corrupt;
  load(&profile, &corrupt);
  return profile;
}

// The names of a list query: each name ended by a NUL, then a final NUL.
std::string nameList(const Profile &profile, PCSZ app) {
  std::string list;
  if (!app) {
    for (auto &[name, keys] : profile) list += name + '\0';
  } else if (auto it = profile.find(app); it != profile.end()) {
    for (auto &[name, value] : it->second) list += name + '\0';
  }
  return list + '\0';
}

bool lookup(const Profile &profile, PCSZ app, PCSZ key, std::string *out) {
  auto a = profile.find(app);
  if (a == profile.end()) return false;
  auto k = a->second.find(key);
  if (k == a->second.end()) return false;
  *out = k->second;
  return true;
}

}  // namespace

// QFile read of the whole profile, then a copy of the entry.
BOOL PrfQueryProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PVOID pBuffer, PULONG pulBufferLength) {
  if (!pulBufferLength) return FALSE;
  ULONG room = *pulBufferLength;
  *pulBufferLength = 0;
  if (!knownProfile(hini) || !validName(pszApp) || !validName(pszKey)) return FALSE;
  std::string value;
  if (!lookup(read(), pszApp, pszKey, &value)) return FALSE;
  ULONG n = std::min<ULONG>(room, static_cast<ULONG>(value.size()));
  if (n && !pBuffer) return FALSE;
  if (n) memcpy(pBuffer, value.data(), n);
  *pulBufferLength = n;
  return n == value.size();
}

// Reads the file afresh and measures the entry or the name list.
BOOL PrfQueryProfileSize(HINI hini, PCSZ pszApp, PCSZ pszKey, PULONG pulReqLen) {
  if (!pulReqLen) return FALSE;
  *pulReqLen = 0;
  if (!knownProfile(hini)) return FALSE;
  Profile profile = read();
  if (!pszKey || !pszApp) {
    if (pszApp && !profile.count(pszApp)) return FALSE;
    *pulReqLen = static_cast<ULONG>(nameList(profile, pszKey ? nullptr : pszApp).size());
    return TRUE;
  }
  std::string value;
  if (!lookup(profile, pszApp, pszKey, &value)) return FALSE;
  *pulReqLen = static_cast<ULONG>(value.size());
  return TRUE;
}

// Reads the file afresh; the text up to its first NUL.
ULONG PrfQueryProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszDefault, PVOID pBuffer, ULONG ulBufferMax) {
  if (!pBuffer || ulBufferMax == 0 || !knownProfile(hini)) return 0;
  char *out = static_cast<char *>(pBuffer);
  Profile profile = read();
  std::string value;
  if (!pszKey || !pszApp) {
    // A list must keep its final NUL, so it is cut at a whole name.
    value = nameList(profile, pszApp);
    if (value.size() > ulBufferMax) {
      size_t cut = ulBufferMax >= 2 ? value.rfind('\0', ulBufferMax - 2) : std::string::npos;
      value = cut == std::string::npos ? std::string(1, '\0') : value.substr(0, cut + 1) + '\0';
    }
    memcpy(out, value.data(), value.size());
    return static_cast<ULONG>(value.size());
  }
  if (!lookup(profile, pszApp, pszKey, &value)) {
    if (!pszDefault) return 0;
    value = pszDefault;
  }
  value = value.substr(0, value.find('\0'));
  size_t n = std::min<size_t>(value.size(), ulBufferMax - 1);
  memcpy(out, value.data(), n);
  out[n] = '\0';
  return static_cast<ULONG>(n + 1);
}

// PrfQueryProfileString and strtol.
LONG PrfQueryProfileInt(HINI hini, PCSZ pszApp, PCSZ pszKey, LONG sDefault) {
  char buffer[32];
  if (!PrfQueryProfileString(hini, pszApp, pszKey, nullptr, buffer, sizeof buffer)) return sDefault;
  char *end = nullptr;
  long value = strtol(buffer, &end, 10);
  return end == buffer ? sDefault : static_cast<LONG>(value);
}

// Read-modify-write under QLockFile; QSaveFile writes the temporary file and renames it.
BOOL PrfWriteProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PCVOID pData, ULONG ulDataLen) {
  if (!knownProfile(hini) || !validName(pszApp) || (pszKey && !validName(pszKey))) return FALSE;
  std::string app = pszApp;
  if (!pszKey) return modify([&](Profile &p) { p.erase(app); });
  std::string key = pszKey;
  if (!pData)
    return modify([&](Profile &p) {
      if (auto it = p.find(app); it != p.end()) it->second.erase(key);
    });
  std::string value(static_cast<const char *>(pData), ulDataLen);
  return modify([&](Profile &p) { p[app][key] = value; });
}

// PrfWriteProfileData of the text with its terminator.
BOOL PrfWriteProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszData) {
  return PrfWriteProfileData(hini, pszApp, pszKey, pszData, pszData ? static_cast<ULONG>(strlen(pszData) + 1) : 0);
}
