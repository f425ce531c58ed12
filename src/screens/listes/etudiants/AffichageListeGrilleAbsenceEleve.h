#pragma once
// TAffichageListeGrilleAbsenceEleve: the rows of the list beside the monthly absence-entry grid
// and of its printout: every absence of a set of students over a period (start week and place
// to end week and place), one row per absence, sorted on one column then on the student's
// name. The simpler sibling of TAffichageListeAbsenceEleve: no rubrics, no promotion, no
// filter; the same selection, edit mode, template texts and questions (AffichageAbsencesEleve.h).
//
//   TAffichageListeGrilleAbsenceEleve liste(monde, TypeColonneGrilleAbsenceEleve::ColGrilleAbsenceEleveDateHeur, visibles);
//   liste.Initialiser(eleves, 5, 0, 9, 19);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageAbsencesEleve.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeAffichageListeGrilleAbsenceEleve : TypeLigneAbsenceEleve
{
    QByteArray CleEtudiant;
};

class TAffichageListeGrilleAbsenceEleve
    : public TAffichageAbsencesEleve<TypeAffichageListeGrilleAbsenceEleve, TypeColonneGrilleAbsenceEleve>
{
    using TMere = TAffichageAbsencesEleve<TypeAffichageListeGrilleAbsenceEleve, TypeColonneGrilleAbsenceEleve>;

public:
    using T = TypeAffichageListeGrilleAbsenceEleve;

    TAffichageListeGrilleAbsenceEleve(IMondeListesEtudiants& AMonde, TypeColonneGrilleAbsenceEleve AColTri,
                                      const TEnsembleColonnesLignes& AColVisibles);

    // Empties the table once, then one row per absence of each student (taken in increasing
    // order) in the period; no filter on the student or the justification.
    void Initialiser(const std::vector<uint32_t>& ANumerosEleves, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                     uint32_t ASemaineFin, uint32_t APlaceFin);
    // The absences the grid created, changed or deleted.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros);
    // Type-ahead on the sort column (a number of days on the hour columns); -1 when none, for
    // the student column and while editing.
    int32_t GetRangPourParseur(const QString& AChaine);

    uint32_t NumeroEleve() const { return FNumeroEleve; }
    uint32_t SemaineDebut() const { return FSemaineDebut; }
    uint32_t PlaceDebut() const { return FPlaceDebut; }
    uint32_t SemaineFin() const { return FSemaineFin; }
    uint32_t PlaceFin() const { return FPlaceFin; }

protected:
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneGrilleAbsenceEleve AColonne) const override;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneGrilleAbsenceEleve AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneGrilleAbsenceEleve AColonne) override;
    bool ColonneDeNom(const QString& ANom, TypeColonneGrilleAbsenceEleve& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneGrilleAbsenceEleve AColonne) const override;
    bool ColonneDeMessage(const QString& ANomColonne, TypeMediaMessage& AMedia) const override;
    std::vector<uint32_t> NumerosArticlesMetier(bool) override { return {}; }
    bool ArticleExiste(uint32_t ANumero) override;

private:
    void CalculerValeurColonne(T& ALigne, TypeColonneGrilleAbsenceEleve AColonne) const;
    void InitialiserLigneAbsence(uint32_t AAbsence, T& ALigne);
    void AjouterLigneAbsence(uint32_t AAbsence);

    uint32_t FNumeroEleve = 0;
    uint32_t FSemaineDebut = 0;
    uint32_t FPlaceDebut = 0;
    uint32_t FSemaineFin = 0;
    uint32_t FPlaceFin = 0;
};

} // namespace orv
