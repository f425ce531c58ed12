#pragma once
// TAffichageListeCursusModules<TGenre>: the row table the cursus list and the module list share
// (TAffichageListeCursus, TAffichageListeModule). Rows of records of one kind, or the records
// grouped under the sub-families of a family of that kind (the heading of the records of no
// sub-family last, named "Sans rubrique"), sorted on one column then on name and code; texts
// computed when a row is first drawn; the type-ahead on code, name, families, duration and the
// kind's other text column; the hints of the owner and profile columns; the red name of a record
// that brings nothing, the owner's profile, the eye.
//
// A kind (TGenre) is TGenreTableCursusModules over its record, row, column enumeration and
// context: the members it declares are what the two kinds read of the base in their own way, and
// each kind's source file defines them for its kind (AffichageListeCursus.cpp,
// AffichageListeModule.cpp). The table's member definitions are in AffichageListeCursusModulesCorps.h,
// included by each kind's source file.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageListeRubriques.h"
#include "screens/listes/ressources/ContexteFamillesListe.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TContexteCursus;
enum class TypeEnsembleExtraits : uint8_t;

// What both kinds' rows hold besides their record and their other text column.
struct TypeLigneListeCursusModules : TypeLigneAffichage
{
    uint32_t FNombreFils = 0;
    uint32_t FArticleCumulRub = 0;
    QString Rubriques;
    QByteArray CleRubrique;
    // In centi-hours.
    int32_t Duree = 0;
    QString DureeEnString, NomProprietaire, ProfilUtilisateur;
    bool Visible = false;
    // The name drawn in red (what the record lacks depends on its kind).
    bool AvecCouleur = false;

    // The sort column's collation key (a text column), empty text sorting last where asked.
    QByteArray CleTri;
    bool CleTriVide = false;
    QByteArray CleLibelle, CleCode;
};

// What both kinds' tables read besides the base: the families, the users behind the owners and
// the user's unfolded headings (CompleterContexteFamillesListe fills what is left empty from the
// open base, the families being those of the kind); tests hand in their own.
struct TContexteListeCursusModules : TContexteFamillesListe
{
    explicit TContexteListeCursusModules(const TContexteCursus& ACursus) : Cursus(ACursus) {}

    // The base and the user's extracted records.
    const TContexteCursus& Cursus;
    // The record's visibility flag for the connected user (false without a record).
    std::function<bool(uint32_t ANumero)> Visible;
};

// The columns of both kinds, in the order both enumerations list them (TypeColonneCursus,
// TypeColonneModule), which is also the order of their catalogue names.
template <class TColonne>
struct TPlacesColonnesCursusModules
{
    using TCol = TColonne;

    static constexpr TCol ColBidon = TCol(0);
    static constexpr TCol ColCode = TCol(1);
    static constexpr TCol ColLibelle = TCol(2);
    static constexpr TCol ColFamille = TCol(3);
    static constexpr TCol ColDuree = TCol(4);
    // What the record belongs to or brings: the promotions of a cursus, the cursus of a module.
    static constexpr TCol ColAutre = TCol(5);
    static constexpr TCol ColProprietaire = TCol(6);
    static constexpr TCol ColProfil = TCol(7);
    static constexpr TCol ColVisible = TCol(8);
};

// A kind of the curriculum row table: its record, row, column enumeration and table context,
// and what it reads of the base in its own way. The kind's source file defines each member.
template <class TElementGenre, class TLigneGenre, class TColGenre, class TContexteGenre>
struct TGenreTableCursusModules : TPlacesColonnesCursusModules<TColGenre>
{
    using TElement = TElementGenre;
    using TLigne = TLigneGenre;
    using TCol = TColGenre;
    using TContexte = TContexteGenre;

    // Fills what the context leaves empty from the open base (the families of the kind, the
    // visibility for the connected user; the module filter).
    static void CompleterContexte(TContexte& AContexte);
    // The catalogue name of a column ("ColCursusCode").
    static const char* NomColonne(TCol AColonne);
    // Where the row keeps its record and the text of its other column (ColAutre).
    static TElement TLigne::*MembreElement();
    static QString TLigne::*MembreAutre();
    static bool Existe(TBaseXiOV& ABase, uint32_t ANumero);
    static bool Lire(TBaseXiOV& ABase, uint32_t ANumero, TElement& AElement);
    // In centi-hours.
    static int32_t DureeTotale(TBaseXiOV& ABase, uint32_t ANumero);
    // The user's extraction of the kind.
    static TypeEnsembleExtraits EnsembleExtraits();
    // The records the user's data filtering lets through, of that extraction (0 the extracted
    // ones, 1 the others, 2 all).
    static std::vector<uint32_t> NumerosSelonExtraction(const TContexte& AContexte, int32_t AGenreExtraction);
    static bool VisibleSelonFiltrage(const TContexte& AContexte, uint32_t ANumero);
    // The name is drawn in red: the record brings nothing (what it lacks depends on the kind).
    static bool EstVide(TBaseXiOV& ABase, uint32_t ANumero);
    static QString TexteAutre(const TContexteCursus& AContexte, uint32_t ANumero);
    // The owner's hint stands for a record with an owner even when his name could not be read
    // (false: only where the name was read).
    static bool IndiceProprietaireIllisible();

    static TElement& Element(TLigne& ALigne) { return ALigne.*MembreElement(); }
    static const TElement& Element(const TLigne& ALigne) { return ALigne.*MembreElement(); }
    static QString& Autre(TLigne& ALigne) { return ALigne.*MembreAutre(); }
    static const QString& Autre(const TLigne& ALigne) { return ALigne.*MembreAutre(); }
};

template <class TGenre>
class TAffichageListeCursusModules
    : public TAffichageListeRubriques<typename TGenre::TLigne, typename TGenre::TCol>
{
protected:
    using T = typename TGenre::TLigne;
    using TCol = typename TGenre::TCol;
    using TMere = TAffichageListeRubriques<T, TCol>;

public:
    TAffichageListeCursusModules(TCol AColTri, const TEnsembleColonnesLignes& AColonnesVisibles,
                                 const typename TGenre::TContexte& AContexte);

    // All rows again: the extracted records (and the others with AAvecNonExtrait), grouped
    // under the sub-families of the family of that ident with AAfficherParCumul; the family
    // column shows the family of rank ARangFamilleCourante.
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait);
    // The same for these records (a printout's list).
    void Initialiser(const std::vector<uint32_t>& ANumeros, uint32_t AIdentFamillePourCumul,
                     uint32_t ARangFamilleCourante, bool AAfficherParCumul);

    TCol ColTri() const { return this->ColTri1(); }
    void SetColTri(TCol AColonne) { this->SetColTri1(AColonne); }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }

    // The text of the named column in the row at that rank; ATjsAfficher is set when the hint
    // must show even if the cell is wide enough (an owner that left the users base).
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher);

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TCol AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TCol AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TCol AColonne) const override;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    bool ColonneDeNom(const QString& ANom, TCol& AColonne) const override;
    QString TexteColonne(const T& ALigne, TCol AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, TCol AColonne, T& AMasque) const override;
    std::vector<uint32_t> RubriquesDeElement(uint32_t ANumero) override;
    QString TitreRubrique(uint32_t ARubrique) override;

    typename TGenre::TContexte FContexte;

private:
    void CalculerColonne(T& ALigne, TCol AColonne, bool APourAffichage);

    uint32_t FRangFamilleCourante = 0;
};

} // namespace orv
