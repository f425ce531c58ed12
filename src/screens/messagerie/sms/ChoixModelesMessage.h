#pragma once
// The choice of one template per pair of recipient kind and message category, for a mail merge
// that prepares letters or SMS for several kinds at once (the absences': students and parents):
// a modal selection box of parallel lists, one per pair in recipient kind then category order,
// each under the title of its kind (a pair without template shows its title alone), one line
// checked per list; the chosen line of every list (from 0, or -1) comes back in the same order.
//
//   std::map<TypeInfosModele, int32_t> initiales{{{GIM_Parent, CM_Absence}, 0}};
//   std::vector<int32_t> choix;
//   if (ChoisirModelesMessage(MM_SMS, initiales, choix, libelles)) ... choix[0] ...
//
// Threads: the user-interface thread only.

#include "controls/selection/ContenuStringsParallele.h"
#include "domain/messages/EnumerationsMessages.h"
#include "mail/publipostage/absences/DialoguesMessagesAbsences.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace orv {

class TSXbsSkinData;
class TSXSelec;

// The key of one list (TypeInfosModele, a recipient kind and a category) is the absence mail
// merge's own, so that the program hands its preselection to the box as it stands.

// The labels of the templates of a pair for a medium, in the order their lines are counted.
using TLibellesModelesMessage = std::function<QStringList(TypeMediaMessage, const TypeInfosModele&)>;

// The box's content: the pairs in sorted order with their initial lines, each list under its
// kind's title ("Destiné aux enseignants"...), title rows never checked at the start and bold.
class TContenuModelesMessage : public TContenuStringsParallele
{
public:
    TContenuModelesMessage(TypeMediaMessage ASupport, const std::map<TypeInfosModele, int32_t>& AModeles,
                           const TLibellesModelesMessage& ALibelles);

    bool AuMoinsUnModele() const { return !FCles.empty(); }
    const std::vector<TypeInfosModele>& Cles() const { return FCles; }
    // "Destiné aux enseignants", "Destiné aux étudiants", "Destiné aux parents", else empty.
    static QString TitreListeModeles(int32_t AGenreDestinataire);

    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

private:
    std::vector<TypeInfosModele> FCles;
};

// Runs the box on the content: SelecResultatOk when confirmed. The program's runs it modally.
using TLanceurChoixModeles = std::function<int32_t(TSXSelec& ABoite, TContenuSelec& AContenu)>;

// False without a pair, or when the user gave up; ASelection then stays empty.
bool ChoisirModelesMessage(TypeMediaMessage ASupport, const std::map<TypeInfosModele, int32_t>& AModeles,
                           std::vector<int32_t>& ASelection, const TLibellesModelesMessage& ALibelles,
                           TSXbsSkinData* ASkinData = nullptr, const TLanceurChoixModeles& ALanceur = {});

} // namespace orv
