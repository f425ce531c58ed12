#pragma once
// The row table behind the module list (and the printed module lists): one row per module the
// user may see, or the modules grouped under the sub-families of a module family (the heading
// of the modules of no sub-family last, named "Sans rubrique"), sorted on one column then on
// name and code; texts computed when a row is first drawn; the heading protocol of the grouped
// lists (folding kept in the user's settings, headings that go with their last module,
// selection under its heading, type-ahead within the selection's heading).
//
//   TContexteAffichageListeModule c{contexteCursus};  CompleterContexteAffichageListeModule(c);
//   TAffichageListeModule liste(TypeColonneModule::ColModuleLibelle, visibles, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   TypeAffichageListeModule ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the module (0 on a heading); Rubriques is a heading's title, or a module
// row's sub-families in the family of the family column.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageListeRubriques.h"
#include "domain/cursus/Cursus.h"
#include "screens/cursus/modules/ColonnesModules.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteCursus;

struct TypeAffichageListeModule : TypeLigneAffichage
{
    uint32_t FNombreFils = 0;
    uint32_t FArticleCumulRub = 0;
    TypeModule Module;
    QString Rubriques;
    QByteArray CleRubrique;
    // In centi-hours.
    int32_t Duree = 0;
    QString DureeEnString, CursusDuModule, NomProprietaire, ProfilUtilisateur;
    bool Visible = false;
    // No subject entry of its own: the name is drawn in red.
    bool AvecCouleur = false;

    // The sort column's collation key (a text column), empty text sorting last where asked.
    QByteArray CleTri;
    bool CleTriVide = false;
    QByteArray CleLibelle, CleCode;
};

// What the module table reads besides the base: the extraction and the visibility filter, the
// families, the visibility of modules for the connected user and the users behind the owners.
// CompleterContexteAffichageListeModule fills what is left empty from the open base; tests
// hand in their own.
struct TContexteAffichageListeModule
{
    explicit TContexteAffichageListeModule(const TContexteCursus& ACursus) : Cursus(ACursus) {}

    // The base and the user's extracted modules.
    const TContexteCursus& Cursus;
    // Whether the module passes the user's data filtering (empty: every module passes).
    std::function<bool(uint32_t AModule)> ModuleVisibleSelonFiltrage;
    // The module's flag for the connected user (false without a record).
    std::function<bool(uint32_t AModule)> ModuleVisible;
    // The family of an ident (0 when none).
    std::function<uint32_t(uint32_t AIdentFamille)> NumeroFamilleDIdent;
    // The sub-families of the family that hold the module.
    std::function<std::vector<uint32_t>(uint32_t AFamille, uint32_t AModule)> SousFamillesDuModule;
    std::function<QString(uint32_t ASousFamille)> NomSousFamille;
    // The names of the module's sub-families in the module family of that rank, joined by ", ".
    std::function<QString(uint32_t ARangFamille, uint32_t AModule)> TexteSousFamilles;
    // The user copy's original still is a user (a group) of the users base.
    std::function<bool(uint32_t ACopieUtilisateur)> CopieUtilisateurExiste;
    std::function<bool(uint32_t ACopieGroupe)> CopieGroupeExiste;
    // The user's unfolded headings of the module families, read and written.
    std::function<bool(uint32_t ARubrique)> RubriqueDeployee;
    IRubriquesDeployees* Rubriques = nullptr;
};

void CompleterContexteAffichageListeModule(TContexteAffichageListeModule& AContexte);

class TAffichageListeModule : public TAffichageListeRubriques<TypeAffichageListeModule, TypeColonneModule>
{
    using T = TypeAffichageListeModule;
    using TMere = TAffichageListeRubriques<TypeAffichageListeModule, TypeColonneModule>;

public:
    TAffichageListeModule(TypeColonneModule AColTri, const TEnsembleColonnesLignes& AColModulesVisibles,
                          const TContexteAffichageListeModule& AContexte);

    // All rows again: the extracted modules (and the others with AAvecNonExtrait) that pass
    // the visibility filter, grouped under the sub-families of the family of that ident with
    // AAfficherParCumul; the family column shows the family of rank ARangFamilleCourante.
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait);
    // The same for these modules (a printout's list).
    void Initialiser(const std::vector<uint32_t>& ANumerosModule, uint32_t AIdentFamillePourCumul,
                     uint32_t ARangFamilleCourante, bool AAfficherParCumul);

    TypeColonneModule ColTri() const { return ColTri1(); }
    void SetColTri(TypeColonneModule AColonne) { SetColTri1(AColonne); }
    void SetColModulesVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }

    // The text of the named column in the row at that rank; ATjsAfficher is set when the hint
    // must show even if the cell is wide enough (an owner that left the users base).
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher);

    void SetSelectionSelonModules(const std::vector<uint32_t>& AModules) { SetSelectionSelonNumeros(AModules); }
    std::vector<uint32_t> GetModulesSelectionnes() const { return GetNumerosSelectionnes(); }
    uint32_t NombreModulesSelectionnes() const { return NombreSelectionnes(); }
    uint32_t NumeroPremierModuleSelectionne() { return NumeroPremierSelectionne(); }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneModule AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneModule AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneModule AColonne) const override;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneModule& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneModule AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, TypeColonneModule AColonne, T& AMasque) const override;
    std::vector<uint32_t> RubriquesDeElement(uint32_t ANumero) override;
    QString TitreRubrique(uint32_t ARubrique) override;

private:
    void CalculerColonne(T& ALigne, TypeColonneModule AColonne, bool APourAffichage);
    bool PasseLeFiltre(uint32_t ANumero) const;

    TContexteAffichageListeModule FContexte;
    uint32_t FRangFamilleCourante = 0;
};

} // namespace orv
