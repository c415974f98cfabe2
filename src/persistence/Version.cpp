// Keeps the game library non-empty while its folders fill up.
namespace dressup {
const char* GameVersion() { return "0.1.0"; }
}  // namespace dressup
