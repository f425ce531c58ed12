#pragma once
// The rows of the parents list and of its printout: one row per parent the user may list (his
// extracted parents, and the others on demand), sorted on two columns chosen by the user
// (ChoisirTriParents of screens/planning/traitements), then civility, name, first names and
// address, equal rows in article order. A row is made with the values of the sort columns and
// completed with the other shown columns the first time it is drawn.
//
//   TAffichageListeParents liste(contexte, TypeColonneParents::ColParentsNom,
//                                TypeColonneParents::ColParentsPrenom, visibles);
//   liste.Initialiser(false);
//   TypeAffichageListeParents ligne;
//   if (liste.GetElementDeRang(1, true, ligne)) ...
//   liste.MettreAJourLignes(parentsModifies);
//
// A parent without a name gets no row. The address column joins the four lines with " - "
// (AdresseParentPourAffichage); the mobile calling code shows "+" once drawn, while its sort
// value is the bare code.
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "presentation/colonnes/ColonnesParents.h"
#include "timetable/tables/Responsable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;

// A row; its business number (Numero) is the parent's number.
struct TypeAffichageListeParents : TypeLigneAffichage
{
    TypeResponsable Parent;
    QString Civilite;
    QString Nom;
    QString Prenom;
    // Always empty in this list.
    QString LienParente;
    QString Profession;
    QString Situation;
    QString CodePostal;
    // The four lines joined by blanks when the row is made, by " - " once computed.
    QString Adresse;
    QString Ville;
    QString Pays;
    QString TelFixe;
    QString TelPort;
    QString TelPortInd;
    QString TelBureau;
    QString Email;
    // The collation keys of the sort columns and of the fixed chain, by column.
    std::array<QByteArray, TColonnesParents::Nombre> Cles;
};

// The address lines as the list shows them: the lines up to the last one set, joined by " - "
// (empty lines inside kept: "A - - C").
QString AdresseParentPourAffichage(const TypeAdresse& AAdresse);
// The text a row shows in that column (empty for the placeholder column).
QString TexteDeColonneParents(const TypeAffichageListeParents& ALigne, TypeColonneParents AColonne);

class TAffichageListeParents : public TAffichageLignes<TypeAffichageListeParents, TypeColonneParents>
{
public:
    TAffichageListeParents(const TContexteListesPersonnes& AContexte, TypeColonneParents AColTri1,
                           TypeColonneParents AColTri2, const TEnsembleColonnesLignes& AColParentsVisibles);

    // The row at that rank, completed first when asked; false, ALigne left as it was, when
    // there is none (the sort index switched off included).
    bool GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, TypeAffichageListeParents& ALigne);
    // The row as stored, never completed.
    bool GetElementDeLigne(uint32_t ARang, TypeAffichageListeParents& ALigne)
    {
        return GetElementDeRang(ARang, false, ALigne);
    }
    // The text of the named column in the row at that rank as stored (never completed); empty
    // for another name or no row.
    QString GetHint(const QString& ANomColonne, uint32_t ALigne);
    // The columns newly shown are computed in every row, complete or not.
    void SetColParentsVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }
    // The row of one parent, made with its sort values; false when the parent has no name
    // (or no longer exists).
    bool CreerLigneParents(uint32_t ANumeroParent) { return AjouterLigne(ANumeroParent) != nullptr; }

    void SetSelectionSelonParents(const std::vector<uint32_t>& AParents) { SetSelectionSelonNumeros(AParents); }
    std::vector<uint32_t> GetParentsSelectionnes() const { return GetNumerosSelectionnes(); }
    uint32_t NombreParentsSelectionnees() const { return NombreSelectionnes(); }
    uint32_t NumeroPremierParentsSelectionne() { return NumeroPremierSelectionne(); }
    // The parent's row of smallest rank; none when it has no row shown.
    TArticle<TypeAffichageListeParents>* GetPremierArticleDParents(uint32_t ANumeroParent)
    {
        return GetArticleDeRang(RangDuNumero(ANumeroParent));
    }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    // A parent that appeared since the list was made gets a row when the user may see it and
    // extracted it.
    bool ArticleQualifie(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, TypeAffichageListeParents& ALigne) override;
    void InitialiserValeurNecessairePourColTri(TypeAffichageListeParents& ALigne, TypeColonneParents AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(TypeAffichageListeParents& ALigne,
                                                    TypeColonneParents AColonne) override;
    int32_t CompareIndexTriSelonColonne(const TypeAffichageListeParents& A, const TypeAffichageListeParents& B,
                                        TypeColonneParents AColonne) const override;
    int32_t CompareChaineFixe(const TypeAffichageListeParents& A, const TypeAffichageListeParents& B) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneParents& AColonne) const override;
    QString TexteColonne(const TypeAffichageListeParents& ALigne, TypeColonneParents AColonne) const override;
    // Counts the refused parents out of NombreExtraitEtNonExtrait.
    void RemplirLignes() override;
    // A parent whose name became empty loses his row; otherwise as every list.
    void MettreAJourLignesNumero(uint32_t ANumero) override;

private:
    // The column's text (the calling code with or without its "+").
    void CalculerColonne(TypeAffichageListeParents& ALigne, TypeColonneParents AColonne, bool AAvecPlus) const;

    const TContexteListesPersonnes& FContexte;
};

} // namespace orv
