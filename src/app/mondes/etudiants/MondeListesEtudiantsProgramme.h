#pragma once
// TMondeListesEtudiantsProgramme: what the student lists and the absence lists ask, answered
// over the open base and the connected user's settings: the student, absence and template
// tables, the students of promotions at a date or over weeks, the sub-families of the grouping
// family, the texts of the cells (with the user's label and sort-field settings), the user's
// display weeks, data filtering and students' visibility, and the user's set of unfolded
// student rubrics, which the lists read and write.
//
//   TMondeListesEtudiantsProgramme monde(base, parametres,
//       &parametresUtilisateur.RubriquesDeployeesDeFamilleCourante[size_t(TypeGenreFamilles::GF_Eleves)]);
//   TAffichageListeEtudiant liste(monde, TypeColonneEleve::ColEleveNom, TypeColonneEleve::ColElevePrenom, {}, false);
//
// Every answer reads the base of the moment; an article gone answers empty. The collaborators
// handed in outlive this object.
// Threads: the user-interface thread only.

#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TVisibiliteElements;
struct IParametresUtilisateurClient;

class TMondeListesEtudiantsProgramme final : public IMondeListesEtudiants
{
public:
    // The students' visibility of the user's settings file; none: every student visible.
    using TFonctionVisibiliteEleves = std::function<const TVisibiliteElements*()>;

    // Without a set of unfolded rubrics every heading starts folded and nothing is recorded.
    TMondeListesEtudiantsProgramme(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres,
                                   EnsembleCardinal* ARubriquesDeployees = nullptr,
                                   TFonctionVisibiliteEleves AVisibiliteEleves = {});

    // ---- students
    bool Eleve(uint32_t ANumero, TypeEleve& AEleve) const override;
    std::vector<uint32_t> ElevesSelonExtraction(bool AExtraits) const override;
    QString NomEtudiant(uint32_t ANumero) const override;
    TDateTime DateDuJour() const override;

    // ---- promotions
    bool EstUnGroupe(uint32_t ARessource) const override;
    std::vector<uint32_t> ComposantesDuGroupe(uint32_t AGroupe) const override;
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) const override;
    bool ElevePresentDansLaPromoALaDate(uint32_t AEleve, uint32_t APromo, TDateTime ADate) const override;
    std::vector<uint32_t> ElevesDeRessourceDansLeDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const override;

    // ---- rubrics
    uint32_t NumeroFamilleDIdent(uint32_t AIdent) const override;
    std::vector<uint32_t> SousFamillesDEleve(uint32_t AFamille, uint32_t AEleve) const override;
    QString NomSousFamille(uint32_t ASousFamille) const override;
    bool RubriqueDeployee(uint32_t ARubrique) const override;
    void DefinirDeployee(uint32_t ARubrique, bool ADeployee) override;

    // ---- cells
    QString TexteEleve(TypeColonneEleve AColonne, uint32_t AEleve, TDateTime ADate) const override;
    bool EleveSansClasseNiPartie(uint32_t AEleve) const override;
    uint32_t NombreClassesDeLEleve(uint32_t AEleve) const override;
    uint32_t NombreTDsDeLEleve(uint32_t AEleve) const override;
    uint32_t NombreOptionsDeLEleve(uint32_t AEleve) const override;
    int32_t NombreJoursDePresence(uint32_t AEleve) const override;
    TypeDomaine DomaineDePresence(uint32_t AEleve) const override;
    QString TexteSemainePresence(uint32_t AEleve, uint32_t ASemaine) const override;
    bool EleveEstVisible(uint32_t AEleve) const override;
    TDateTime DerniereDateEntree(uint32_t AEleve, uint32_t APromo) const override;
    TDateTime DerniereDateSortie(uint32_t AEleve, uint32_t APromo) const override;
    QString StrDerniereDateEntree(uint32_t AEleve, uint32_t APromo) const override;
    QString StrDerniereDateSortie(uint32_t AEleve, uint32_t APromo) const override;
    bool CopieUtilisateurExiste(uint32_t ACopie) const override;
    bool CopieGroupeDeCopieUtilisateurExiste(uint32_t ACopie) const override;

    // ---- absences
    bool AbsenceEleve(uint32_t ANumero, TypeAbsenceEleve& AAbsence) const override;
    std::vector<uint32_t> AbsencesSurDomaine(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                                             uint32_t AEleve) const override;
    std::vector<uint32_t> AbsencesDEleveSurPeriode(uint32_t AEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                   uint32_t ASemaineFin, uint32_t APlaceFin) const override;
    bool EleveVisibleSelonFiltrage(uint32_t AEleve) const override;
    QString PromotionsDeLEleve(uint32_t AEleve) const override;
    QString TexteIntervalle(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin,
                            TDateTime& ADebut) const override;
    TypeHeuresAbsenceEleve HeuresAbsence(uint32_t AAbsence) const override;
    QString LibelleLettreType(uint32_t ANumero) const override;
    QString LibelleSMSType(uint32_t ANumero) const override;

private:
    bool EleveExiste(uint32_t AEleve) const;

    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
    EnsembleCardinal* FRubriquesDeployees;
    TFonctionVisibiliteEleves FVisibiliteEleves;
};

} // namespace orv
