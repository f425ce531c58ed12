#pragma once
// The row table behind the cursus list (and its printout): one row per cursus of the user's
// extraction, or the cursus grouped under the sub-families of a cursus family (the heading of
// the cursus of no sub-family last, named "Sans rubrique"), sorted on one column then on name
// and code; texts computed when a row is first drawn; the heading protocol of the grouped lists
// (folding kept in the user's settings, headings that go with their last cursus, selection
// under its heading, type-ahead within the selection's heading).
//
//   TContexteAffichageListeCursus c{contexteCursus};  CompleterContexteAffichageListeCursus(c);
//   TAffichageListeCursus liste(TypeColonneCursus::ColCursusLibelle, visibles, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   TypeAffichageListeCursus ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the cursus (0 on a heading); Rubriques is a heading's title, or a
// cursus row's sub-families in the family of the family column.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageListeRubriques.h"
#include "domain/cursus/Cursus.h"
#include "screens/cursus/ColonnesCursus.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteCursus;

struct TypeAffichageListeCursus : TypeLigneAffichage
{
    uint32_t FNombreFils = 0;
    uint32_t FArticleCumulRub = 0;
    TypeCursus Cursus;
    QString Rubriques;
    QByteArray CleRubrique;
    // In centi-hours.
    int32_t Duree = 0;
    QString DureeEnString, PromotionsDuCursus, NomProprietaire, ProfilUtilisateur;
    bool Visible = false;
    // Neither module nor subject of its own: the name is drawn in red.
    bool AvecCouleur = false;

    // The sort column's collation key (a text column), empty text sorting last where asked.
    QByteArray CleTri;
    bool CleTriVide = false;
    QByteArray CleLibelle, CleCode;
};

// What the cursus table reads besides the base: the families, the visibility of cursus for the
// connected user and the users behind the owners. CompleterContexteAffichageListeCursus fills
// what is left empty from the open base; tests hand in their own.
struct TContexteAffichageListeCursus
{
    explicit TContexteAffichageListeCursus(const TContexteCursus& ACursus) : Cursus(ACursus) {}

    const TContexteCursus& Cursus;
    // The family of an ident (0 when none).
    std::function<uint32_t(uint32_t AIdentFamille)> NumeroFamilleDIdent;
    // The sub-families of the family that hold the cursus.
    std::function<std::vector<uint32_t>(uint32_t AFamille, uint32_t ACursus)> SousFamillesDuCursus;
    std::function<QString(uint32_t ASousFamille)> NomSousFamille;
    // The names of the cursus's sub-families in the cursus family of that rank, joined by ", ".
    std::function<QString(uint32_t ARangFamille, uint32_t ACursus)> TexteSousFamilles;
    // The cursus's visibility record for the connected user (false without record).
    std::function<bool(uint32_t ACursus)> CursusVisible;
    // The user copy's original still is a user (a group) of the users base.
    std::function<bool(uint32_t ACopieUtilisateur)> CopieUtilisateurExiste;
    std::function<bool(uint32_t ACopieGroupe)> CopieGroupeExiste;
    // The user's unfolded headings of the cursus families, read and written.
    std::function<bool(uint32_t ARubrique)> RubriqueDeployee;
    IRubriquesDeployees* Rubriques = nullptr;
};

void CompleterContexteAffichageListeCursus(TContexteAffichageListeCursus& AContexte);

class TAffichageListeCursus : public TAffichageListeRubriques<TypeAffichageListeCursus, TypeColonneCursus>
{
    using T = TypeAffichageListeCursus;
    using TMere = TAffichageListeRubriques<TypeAffichageListeCursus, TypeColonneCursus>;

public:
    TAffichageListeCursus(TypeColonneCursus AColTri, const TEnsembleColonnesLignes& AColCursusVisibles,
                          const TContexteAffichageListeCursus& AContexte);

    // All rows again: the extracted cursus (and the others with AAvecNonExtrait), grouped
    // under the sub-families of the family of that ident with AAfficherParCumul; the family
    // column shows the family of rank ARangFamilleCourante.
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait);
    // The same for these cursus (a printout's list).
    void Initialiser(const std::vector<uint32_t>& ANumerosCursus, uint32_t AIdentFamillePourCumul,
                     uint32_t ARangFamilleCourante, bool AAfficherParCumul);

    TypeColonneCursus ColTri() const { return ColTri1(); }
    void SetColTri(TypeColonneCursus AColonne) { SetColTri1(AColonne); }
    void SetColCursusVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }

    // The text of the named column in the row at that rank; ATjsAfficher is set when the hint
    // must show even if the cell is wide enough (an owner that left the users base).
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher);

    void SetSelectionSelonCursus(const std::vector<uint32_t>& ACursus) { SetSelectionSelonNumeros(ACursus); }
    std::vector<uint32_t> GetCursusSelectionnes() const { return GetNumerosSelectionnes(); }
    uint32_t NombreCursusSelectionnes() const { return NombreSelectionnes(); }
    uint32_t NumeroPremierCursusSelectionne() { return NumeroPremierSelectionne(); }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneCursus AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneCursus AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneCursus AColonne) const override;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneCursus& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneCursus AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, TypeColonneCursus AColonne, T& AMasque) const override;
    std::vector<uint32_t> RubriquesDeElement(uint32_t ANumero) override;
    QString TitreRubrique(uint32_t ARubrique) override;

private:
    void CalculerColonne(T& ALigne, TypeColonneCursus AColonne, bool APourAffichage);

    TContexteAffichageListeCursus FContexte;
    uint32_t FRangFamilleCourante = 0;
};

} // namespace orv
