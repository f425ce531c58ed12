#pragma once
// IMondeListesEtudiants: what the student lists and the absence lists ask of the open base and
// of the connected user (the student and absence records, the students of promotions, the
// sub-families of the grouping family, the texts of the cells, the user's unfolded student
// rubrics). The program answers it over the open base and the user's settings; tests answer it
// with a small base of their own (MondeListesEtudiantsEssai.h).
//
// Every question about an article that no longer exists answers empty (false, 0, "").
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/DateTime.h"
#include "screens/listes/etudiants/ColonnesEleve.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// Hours of courses, and of compulsory-attendance courses, an absence made the student miss (as
// durations: days and their fractions).
struct TypeHeuresAbsenceEleve
{
    TDateTime HCours;
    TDateTime HOblig;
};

class IMondeListesEtudiants : public IRubriquesDeployees
{
public:
    // ---- students

    // The student record; false when the student does not exist.
    virtual bool Eleve(uint32_t ANumero, TypeEleve& AEleve) const = 0;
    // The students whose record is extracted (or not), among those the user may see.
    virtual std::vector<uint32_t> ElevesSelonExtraction(bool AExtraits) const = 0;
    // The student's name as the user's label setting formats it (list form).
    virtual QString NomEtudiant(uint32_t ANumero) const = 0;
    // Today held within the school year: the reference date of the texts that depend on one.
    virtual TDateTime DateDuJour() const = 0;

    // ---- promotions

    virtual bool EstUnGroupe(uint32_t ARessource) const = 0;
    virtual std::vector<uint32_t> ComposantesDuGroupe(uint32_t AGroupe) const = 0;
    virtual std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) const = 0;
    virtual bool ElevePresentDansLaPromoALaDate(uint32_t AEleve, uint32_t APromo, TDateTime ADate) const = 0;
    virtual std::vector<uint32_t> ElevesDeRessourceDansLeDomaine(uint32_t ARessource,
                                                                 const TypeDomaine& ADomaine) const = 0;

    // ---- rubrics

    // The number of the family of that ident; 0 when none.
    virtual uint32_t NumeroFamilleDIdent(uint32_t AIdent) const = 0;
    // The sub-families of that family the student belongs to (empty when none).
    virtual std::vector<uint32_t> SousFamillesDEleve(uint32_t AFamille, uint32_t AEleve) const = 0;
    // The sub-family's current name; empty when it does not exist.
    virtual QString NomSousFamille(uint32_t ASousFamille) const = 0;
    // Whether the rubric is in the user's set of unfolded student rubrics
    // (DefinirDeployee writes that set).
    virtual bool RubriqueDeployee(uint32_t ARubrique) const = 0;

    // ---- cells of the student lists

    // The text of a text column of the student list (classes, parts and options at ADate,
    // groups, majority, civility, sub-families in the user's current family, owner's name,
    // user profile, masked password, birth date).
    virtual QString TexteEleve(TypeColonneEleve AColonne, uint32_t AEleve, TDateTime ADate) const = 0;
    // The student belongs to no class, no part and no option (at any date).
    virtual bool EleveSansClasseNiPartie(uint32_t AEleve) const = 0;
    virtual uint32_t NombreClassesDeLEleve(uint32_t AEleve) const = 0;
    virtual uint32_t NombreTDsDeLEleve(uint32_t AEleve) const = 0;
    virtual uint32_t NombreOptionsDeLEleve(uint32_t AEleve) const = 0;
    // Days of presence over the user's display week set; weeks of presence over the year.
    virtual int32_t NombreJoursDePresence(uint32_t AEleve) const = 0;
    virtual TypeDomaine DomaineDePresence(uint32_t AEleve) const = 0;
    // The hint of one week of the presence strip: the week and its dates, then the student's
    // hours of lessons that week when he has some.
    virtual QString TexteSemainePresence(uint32_t AEleve, uint32_t ASemaine) const = 0;
    virtual bool EleveEstVisible(uint32_t AEleve) const = 0;
    // The student's last entry (exit) date in the promotion, and its text.
    virtual TDateTime DerniereDateEntree(uint32_t AEleve, uint32_t APromo) const = 0;
    virtual TDateTime DerniereDateSortie(uint32_t AEleve, uint32_t APromo) const = 0;
    virtual QString StrDerniereDateEntree(uint32_t AEleve, uint32_t APromo) const = 0;
    virtual QString StrDerniereDateSortie(uint32_t AEleve, uint32_t APromo) const = 0;
    // Whether a copy of a user (of a user group) of the base still stands for one of the users
    // file.
    virtual bool CopieUtilisateurExiste(uint32_t ACopie) const = 0;
    virtual bool CopieGroupeDeCopieUtilisateurExiste(uint32_t ACopie) const = 0;

    // ---- absences

    virtual bool AbsenceEleve(uint32_t ANumero, TypeAbsenceEleve& AAbsence) const = 0;
    // The absences from the first week of ADomaine at APlaceDebut to its last week at
    // APlaceFin, of one student (AEleve not 0) or of every one; sorted.
    virtual std::vector<uint32_t> AbsencesSurDomaine(const TypeDomaine& ADomaine, uint32_t APlaceDebut,
                                                     uint32_t APlaceFin, uint32_t AEleve) const = 0;
    // The absences of the student from week ASemaineDebut at APlaceDebut to week ASemaineFin
    // at APlaceFin.
    virtual std::vector<uint32_t> AbsencesDEleveSurPeriode(uint32_t AEleve, uint32_t ASemaineDebut,
                                                           uint32_t APlaceDebut, uint32_t ASemaineFin,
                                                           uint32_t APlaceFin) const = 0;
    // The student passes the user's data filtering.
    virtual bool EleveVisibleSelonFiltrage(uint32_t AEleve) const = 0;
    // The names of the student's promotions.
    virtual QString PromotionsDeLEleve(uint32_t AEleve) const = 0;
    // The text of the span from (week, place) to (week, place), and the moment it starts.
    virtual QString TexteIntervalle(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                    uint32_t APlaceFin, TDateTime& ADebut) const = 0;
    virtual TypeHeuresAbsenceEleve HeuresAbsence(uint32_t AAbsence) const = 0;
    // The label of a letter (SMS) template; empty when there is none.
    virtual QString LibelleLettreType(uint32_t ANumero) const = 0;
    virtual QString LibelleSMSType(uint32_t ANumero) const = 0;
};

} // namespace orv
