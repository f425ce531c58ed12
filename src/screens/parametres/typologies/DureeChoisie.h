#pragma once
// The "Durée" pencil of the course-type lists: its button, disabled until the list has a
// selection, and the duration chosen next to the screen, written to each selected type through the
// course-type service. The table's current record, which the service's write moves, is put back
// afterwards, so that the list's cursor stays where it was.
//
//   FBtnCrayonDuree = CreerCrayonDuree(*FPanelCrayonDuree, [this] { BtnCrayonDureeClick(); });
//   if (const std::optional<TStatut> statut = ModifierDureeChoisie(FMonde, this, selection); statut && !*statut)
//       Informer(statut->Message());
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "presentation/typologies/TypologiesCours.h"

#include <functional>
#include <optional>

class QWidget;

namespace orv {

class IMondeTypologies;
class TSXFlatBoutonImage;

// The pencil's button on APanneau, owned by it; ASurClic runs on its click.
TSXFlatBoutonImage* CreerCrayonDuree(QWidget& APanneau, std::function<void()> ASurClic);

// Nothing when no duration was chosen; otherwise the write's status.
std::optional<TStatut> ModifierDureeChoisie(IMondeTypologies& AMonde, QWidget* AControle,
                                            const TNumerosTypologie& ATypologies);

} // namespace orv
