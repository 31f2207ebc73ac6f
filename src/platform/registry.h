#pragma once
// The system's registry of settings, as far as this program reads it: open a
// key, read one value's type and bytes, close the key. This machine keeps no
// such registry; the layer answers the two places the About window asks about
// from what the machine has. Tests replace it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
// Full access rights, as the About window asks for them.
inline constexpr std::uint32_t key_full_access = 0x2003Fu;

inline constexpr long registry_ok = 0;
inline constexpr long registry_not_found = 2;
inline constexpr long registry_more_data = 234;

// Value types.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_DWORD = 4;

class Registry {
public:
    virtual ~Registry() = default;
    // registry_ok and a handle, or an error code.
    virtual long open_key(std::uint32_t root, const QString& key, std::uint32_t access, quintptr& handle) = 0;
    // Reads a value into `data` (at most `size` bytes); `size` comes back as the bytes stored,
    // a string's terminating NUL included when it was stored with one.
    virtual long query_value(quintptr handle, const QString& name, std::uint32_t& type, QByteArray& data,
                             std::uint32_t& size) = 0;
    virtual void close_key(quintptr handle) = 0;
};

// The registry in use: this machine's unless a test replaced it.
Registry& registry();
// Replaces it (nullptr restores this machine's).
void set_registry(Registry* r);

// Programs that show this machine's system information, in order of preference.
inline const QStringList system_information_programs = {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                                                        QStringLiteral("gnome-system-monitor")};

}  // namespace platform
