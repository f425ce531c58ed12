#pragma once
// TContenuRelevesAbsencesProgramme: what the absence statements read of the open base, answered
// by the absence report's own lists: the absences of one student over the period through the
// absence rows (TAffichageListeAbsenceEleve, by date and hour, filtered by justification), the
// hours missed per subject through the subject totals (TAffichageListeAbsenceEleveMatiere), the
// student's line and document name through the students' world.
//
//   TContenuRelevesAbsencesProgramme contenu(monde.Absences, monde.Base, monde.Parametres);
//   auto& imp = rapport.CreerImprimable<TImprimableAbsenceReleve>(contenu);
//
// Threads: the user-interface thread only.

#include "screens/impression/absences/ContenuRelevesAbsences.h"

namespace orv {

struct IMondeListeAbsenceEleve;
struct IParametresUtilisateurClient;
class TBaseXiOV;

class TContenuRelevesAbsencesProgramme final : public IContenuRelevesAbsences
{
public:
    // All three outlive this object.
    TContenuRelevesAbsencesProgramme(IMondeListeAbsenceEleve& AAbsences, TBaseXiOV& ABase,
                                     const IParametresUtilisateurClient& AParametres);

    QString LigneEleve(uint32_t ANumeroEleve) const override;
    QString NomDocumentEleve(uint32_t ANumeroEleve) const override;
    std::vector<TLigneReleveAbsence> AbsencesEleve(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                                   int32_t APlaceDebut, int32_t APlaceFin,
                                                   TypeFiltreJustification AFiltre) const override;
    std::vector<TLigneDetailMatiere> MatieresEleve(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                                   int32_t APlaceDebut, int32_t APlaceFin) const override;
    TDateTime PremiereDate() const override;
    TypeJourOV JourDeLaPlace(uint32_t APlace) const override;

private:
    IMondeListeAbsenceEleve& FAbsences;
    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
};

} // namespace orv
