#pragma once
// The context menu's changes of the selected lines, the same on the cursus detail and the module
// detail: the credits, or a course type's duration, asked and confirmed, then written through
// the subject-in-cursus service over the entries (and the labels) the screen hands in. Each
// screen then shows its lines again and tells the user, once, when some kept their values.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

struct IMondeDetailCursusModules;

// What came of a menu change: given up (nothing to change, the dialog or the confirmation
// cancelled), made, or refused for some of the lines (or the service out of reach).
enum class TypeIssueModificationSelection : uint8_t { Abandonnee, Faite, Refusee };

// The entries' and the labels' credits, each written on its own: a refusal of one leaves the
// other.
TypeIssueModificationSelection ModifierECTSSelectionDetail(IMondeDetailCursusModules& AMonde,
                                                           const std::vector<uint32_t>& AEntrees,
                                                           const std::vector<uint32_t>& ALibelles);
// The entries' duration of the chosen course type; given up without entries.
TypeIssueModificationSelection ModifierDureeSelectionDetail(IMondeDetailCursusModules& AMonde,
                                                            const std::vector<uint32_t>& AEntrees);
// The user told that some lines kept their values.
void SignalerRefusSelectionDetail(IMondeDetailCursusModules& AMonde);

} // namespace orv
