#pragma once
// The program's choice of one template per recipient kind and category (the absence list's
// letters and SMS): the messaging screens' selection box, in the skin's colours, listing for each
// pair the labels of the base's templates of that medium in the order their lines are counted
// (label order within the kind and category, as the absence mail merge numbers them).
//
//   std::vector<int32_t> choix;
//   if (ChoisirModelesMessageProgramme(base, TypeMediaMessage::MM_SMS, preselection, choix)) ...
//
// Threads: the user-interface thread only.

#include "mail/publipostage/absences/DialoguesMessagesAbsences.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The labels of the base's templates of the medium for the pair, in line order.
QStringList LibellesModelesMessage(TBaseXiOV& ABase, TypeMediaMessage AMedia, const TypeInfosModele& ACle);

// True when the user confirmed; ASelection then holds the chosen line of each list (-1: none).
bool ChoisirModelesMessageProgramme(TBaseXiOV& ABase, TypeMediaMessage AMedia, const TModelesPreselectionnes& AModeles,
                                    std::vector<int32_t>& ASelection);

} // namespace orv
