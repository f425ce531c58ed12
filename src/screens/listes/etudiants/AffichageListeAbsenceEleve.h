#pragma once
// TAffichageListeAbsenceEleve: the rows of the lists of students' absences (the absence list,
// the absence report per student, their printouts and the export). One row per absence of a
// week set between two places, optionally of one student and by justification; optionally
// grouped under the sub-families of a student family, one row under each rubric of the absent
// student, the heading of rubric 0 last. The sort index keeps the display order itself.
//
//   TAffichageListeAbsenceEleve liste(monde, TypeColonneAbsenceEleve::ColAbsenceEleveDateEtHeure, visibles);
//   liste.Initialiser(semaines, 0, 19, TypeColonneAbsenceEleve::ColAbsenceEleveEtudiant, 0, true, ident,
//                     TAffichageListeAbsenceEleve::TypeAbsencePourImpression::Indifferent);
//   if (liste.AuMoinsUnEltSelectionneEstJustifie()) ...
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageAbsencesEleve.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct ISelectionFamille;

struct TypeAffichageListeAbsenceEleve : TypeLigneAbsenceEleve
{
    // On a heading: the rubric's name.
    QString Rubriques;
    // The collation key of the heading's name (on the heading and on its rows).
    QByteArray CleRubrique;
    QString NomEtudiant;
    QString PrenomEtudiant;
    QByteArray CleNomEtudiant;
    QByteArray ClePrenomEtudiant;
    TDateTime DateNaissance;
    QString Promotion;
};

class TAffichageListeAbsenceEleve
    : public TAffichageAbsencesEleve<TypeAffichageListeAbsenceEleve, TypeColonneAbsenceEleve>
{
    using TMere = TAffichageAbsencesEleve<TypeAffichageListeAbsenceEleve, TypeColonneAbsenceEleve>;

public:
    using T = TypeAffichageListeAbsenceEleve;
    enum class TypeAbsencePourImpression : uint8_t { Justifiee, NonJustifiee, Indifferent };

    TAffichageListeAbsenceEleve(IMondeListesEtudiants& AMonde, TypeColonneAbsenceEleve AColTri,
                                const TEnsembleColonnesLignes& AColVisibles);

    // Empties the table, then one row per absence of the period (of one student when
    // ANumeroEleve is not 0); in plain mode only the students the user's filtering shows and
    // the justification asked for.
    void Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                     TypeColonneAbsenceEleve AColTri, uint32_t ANumeroEleve, bool AAfficherParCumul,
                     uint32_t AIdentFamillePourCumul, TypeAbsencePourImpression ATypeAbsence);
    void Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                     TypeColonneAbsenceEleve AColTri, bool AAfficherParCumul, uint32_t AIdentFamillePourCumul);
    // The absences changed: rows made again, moved to the student's new rubrics, destroyed when
    // the absence is gone; absences without rows get some (without filter: the screens pass
    // only those that concern the list).
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros);

    bool AffichageParCumul() const { return FAffichageParCumul; }
    uint32_t NumeroEleve() const { return FNumeroEleve; }

    // ---- Folding
    void PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye);
    void DeployerToutesLesRubriquesPourImpression();
    // Removes its rubric from the user's unfolded set, then destroys the heading.
    void SupprimerRubrique(const TArticle<T>* AEntete);

    // ---- Rows of an absence
    TArticle<T>* GetPremierArticleDAbsenceEleve(uint32_t AAbsence, bool AVisibles);

    // ---- Selection by rubric
    void SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                          const std::vector<uint32_t>& AAbsencesSelectionnes, bool ADeployerSiBesoin);
    void RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille);

    // Type-ahead on the sort column over the display order: the rank of the first line not
    // below the typed text; -1 when none or the column cannot be searched.
    int32_t GetRangPourParseur(const QString& AChaine);

    int32_t CompareOrdreAffichage(const T& A, const T& B) const;
    TIndexTable<T>* IndexNiveauRubriqueEtAbsence = nullptr;

protected:
    int32_t CompareIndexTri(const T& A, const T& B) const override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneAbsenceEleve AColonne) const override;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneAbsenceEleve AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneAbsenceEleve AColonne) override;
    bool ColonneDeNom(const QString& ANom, TypeColonneAbsenceEleve& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneAbsenceEleve AColonne) const override;
    bool ColonneDeMessage(const QString& ANomColonne, TypeMediaMessage& AMedia) const override;
    std::vector<uint32_t> NumerosArticlesMetier(bool) override { return {}; }
    bool ArticleExiste(uint32_t ANumero) override;

private:
    void CalculerValeurColonne(T& ALigne, TypeColonneAbsenceEleve AColonne) const;
    void InitialiserLigneAbsence(uint32_t AAbsence, T& ALigne);
    void AjouterLigneAbsence(uint32_t AAbsence);
    std::vector<uint32_t> RubriquesDeLAbsence(const TypeAbsenceEleve& AAbsence) const;
    void InitialiserPourAffichageAvecCumul(const std::vector<uint32_t>& AAbsences, bool ASurModification);
    TArticle<T>* AjouterLignesCumulNiveau1(uint32_t ARubrique, bool ASurModification);
    void AjouterLignesCumulNiveau2(uint32_t AAbsence, uint32_t ARubrique);
    TArticle<T>* GetArticleDeNiveauNumeroRubriqueEtAbsence(uint8_t ANiveau, uint32_t ARubrique, uint32_t AAbsence);
    std::vector<uint32_t> GetArticlesDeNiveau2EtNumeroRubrique(uint32_t ARubrique);
    // The rows under the rubric follow its heading (name, unfolded state).
    void MettreAJourAbsencesDeLaRubriquePourAffichage(uint32_t ARubrique);
    void SupprimerLignesDAbsence(const std::vector<uint32_t>& ALignes);
    // Destroys a row; its heading too when it was the rubric's last row. True when the row was
    // selected.
    bool DetruireLigneDeRubrique(uint32_t ALigne);
    void MettreAJourLignesDAbsence(const std::vector<uint32_t>& ALignes, uint32_t AAbsence);
    bool EntetePermetVisible(const T& ALigne);

    uint32_t FNumeroEleve = 0;
    bool FAffichageParCumul = false;
    uint32_t FNumeroFamillePourCumul = 0;
};

} // namespace orv
