#pragma once
// TAffichageListeCursusModules<TGenre>: the row table the cursus list and the module list share
// (TAffichageListeCursus, TAffichageListeModule). Rows of records of one kind, or the records
// grouped under the sub-families of a family of that kind (the heading of the records of no
// sub-family last, named "Sans rubrique"), sorted on one column then on name and code; texts
// computed when a row is first drawn; the type-ahead on code, name, families, duration and the
// kind's other text column; the hints of the owner and profile columns.
//
// What a kind gives (TGenre, a traits class beside its table): its row, column enumeration and
// context types, its columns, how the record is read and whether it exists, its total duration
// and its other text column. The kind's table adds which records it lists and qualifies, and the
// columns only it computes (the red name, the other text, the profile, the eye). The member
// definitions are in AffichageListeCursusModulesCorps.h, included by each kind's source file.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageListeRubriques.h"
#include "screens/listes/ressources/ContexteFamillesListe.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteCursus;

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

    // The columns only the kind computes (its row exists and is no heading).
    virtual void CalculerColonneDuGenre(T& ALigne, TCol AColonne, bool APourAffichage) = 0;

    typename TGenre::TContexte FContexte;

private:
    void CalculerColonne(T& ALigne, TCol AColonne, bool APourAffichage);

    uint32_t FRangFamilleCourante = 0;
};

} // namespace orv
