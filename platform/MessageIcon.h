#pragma once

namespace dormivo {

// The icon of a message box, chosen by logic that never shows one itself.
enum class MessageIcon { Information, Warning };

} // namespace dormivo
