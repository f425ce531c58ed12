#pragma once
// TColonneOVListeProprietaire<TTable, TMonde>: a column of a settings list of owned articles over
// its rows (TAffichageListeProprietaire). It draws the columns every such list has — the name (grey
// when it may not be edited, or as the kind says), the user's eye, the owner and the read-only
// profile — and runs an edit as every such list does: a row whose article vanished tells so,
// refreshes the display and nothing else runs on it; once the kind's edit is done the row is made
// again, the list recounted, and editing goes on only while a row follows. The page is told when
// a cell's edit starts and ends, and answers the rows to show again and the selection to empty.
// A kind gives its column titles, its own columns' cells and the edit of a cell.
// Threads: the user-interface thread only.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/listesproprietaire/AffichageListeProprietaire.h"
#include "screens/parametres/listesproprietaire/InfoColonneOVListeProprietaire.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// What a column is made with: its rows, its list, its world, its kind of column and its place,
// and the page's answers.
template <class TTable, class TMonde>
struct TParametresColonneListeProprietaire
{
    TTable& Table;
    TSXSkinListe& Liste;
    TMonde& Monde;
    typename TTable::TColonneListe Genre;
    int32_t Largeur = 0;
    QString Hint;
    bool Editable = false;
    // After an edit changed these articles: their rows made again, selected in the table and the
    // list.
    std::function<void(const std::vector<uint32_t>&)> Montrer;
    // The selection of the table and of the list emptied.
    std::function<void()> ViderSelection;
    // Told when a cell's edit starts (true) and ends (false): the page ignores clicks meanwhile
    // (a page that need not know leaves it out).
    std::function<void(bool)> DefinirEnEdition = nullptr;
};

template <class TTable, class TMonde>
class TColonneOVListeProprietaire : public TInfoColonneOVListeProprietaire
{
public:
    using TCol = typename TTable::TColonneListe;
    using TLigne = typename TTable::TLigneListe;

    explicit TColonneOVListeProprietaire(const TParametresColonneListeProprietaire<TTable, TMonde>& P)
        : TInfoColonneOVListeProprietaire(QString::fromLatin1(P.Table.Colonnes().NomColonne(P.Genre)), P.Largeur, P.Hint,
                                          P.Editable),
          FGenre(P.Genre), FTableAffichage(P.Table), FListe(P.Liste), FMonde(P.Monde), FMontrer(P.Montrer),
          FViderSelection(P.ViderSelection), FDefinirEnEdition(P.DefinirEnEdition)
    {
    }

    TCol Genre() const { return FGenre; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        TLigne L;
        if (!canevas || !FTableAffichage.GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L))
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
        const TColonnesListeProprietaire<TCol>& colonnes = FTableAffichage.Colonnes();
        if (FGenre == colonnes.Nom) {
            DessinerTexteCellule(*canevas, cellule, !Editable || NomGrise(L), DT_LEFT, L.Nom);
        } else if (FGenre == colonnes.Oeil) {
            if (!selectionnee && OeilGrise(L))
                canevas->CouleurPinceau = FListe.CouleurNonEditable();
            DessinerIconeOeil(*canevas, cellule, L.EstVisible);
        } else if (FGenre == colonnes.Proprietaire) {
            DessinerTexteCellule(*canevas, cellule, !Editable, DT_LEFT, L.Proprietaire);
        } else if (FGenre == colonnes.Profil) {
            DessinerTexteCellule(*canevas, cellule, true, DT_LEFT, L.Profil);
        } else {
            DessinerCelluleDuGenre(*canevas, cellule, L, selectionnee);
        }
        RestituerParametresCellule(ARect, cellule);
    }

    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override
    {
        TypeInfosEdition edition;
        InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
        edition.ContinuerEdition = false;
        DefinirEnEdition(true);
        const bool creation = EstLigneCreation(ARow);
        const int32_t rang = RangDeLigne(ARow);
        uint32_t numero = 0;
        if (!creation) {
            numero = rang > 0 ? FTableAffichage.NumeroDuRang(uint32_t(rang)) : 0;
            // An article gone meanwhile: told, the display refreshed, and nothing more is done.
            if (numero == 0 || !FTableAffichage.ExisteDansLaBase(numero)) {
                DefinirEnEdition(false);
                FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
                FMonde.RafraichirAffichageCourant(true);
                RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
                return;
            }
        }
        EditerCellule(creation, numero, rang, ACol, ARow, edition);
        DefinirEnEdition(false);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        if (creation)
            return;
        FTableAffichage.MettreAJourLignes({numero});
        FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
        AContinuerEdition = AContinuerEdition && rang < int32_t(FTableAffichage.NombreArticlesVisibles());
    }

protected:
    bool EstColonneNom() const override { return FGenre == FTableAffichage.Colonnes().Nom; }
    bool EstColonneOeil() const override { return FGenre == FTableAffichage.Colonnes().Oeil; }
    // The owner's and the profile's titles; the kind gives the name's and its own columns'.
    QString TitreColonne() const override
    {
        const TColonnesListeProprietaire<TCol>& colonnes = FTableAffichage.Colonnes();
        if (FGenre == colonnes.Proprietaire)
            return Txt_(u"SupConstPropriétaire2");
        if (FGenre == colonnes.Profil)
            return Txt_(u"SupColonProfilCourt");
        if (FGenre == colonnes.Oeil)
            return QString();
        return TitreDuGenre();
    }

    // The title of the name column and of the kind's own columns.
    virtual QString TitreDuGenre() const = 0;
    // The name drawn grey on an editable column.
    virtual bool NomGrise(const TLigne&) const { return false; }
    // The eye drawn in the read-only colour (outside the selection).
    virtual bool OeilGrise(const TLigne&) const { return false; }
    // A cell of the kind's own columns.
    virtual void DessinerCelluleDuGenre(TCanevas&, TypeInfosCelluleListe&, const TLigne&, bool) {}
    // The edit of the cell of that article (0 on the creation row), at that rank; it says in
    // AEdition.ContinuerEdition whether editing goes on.
    virtual void EditerCellule(bool ACreation, uint32_t ANumero, int32_t ARang, int32_t ACol, int32_t ARow,
                               TypeInfosEdition& AEdition) = 0;

    // The page's answers (each may be empty).
    void Montrer(const std::vector<uint32_t>& ANumeros) const
    {
        if (FMontrer)
            FMontrer(ANumeros);
    }
    void ViderSelection() const
    {
        if (FViderSelection)
            FViderSelection();
    }

    TCol FGenre;
    TTable& FTableAffichage;
    TSXSkinListe& FListe;
    TMonde& FMonde;

private:
    void DefinirEnEdition(bool AEnEdition) const
    {
        if (FDefinirEnEdition)
            FDefinirEnEdition(AEnEdition);
    }

    std::function<void(const std::vector<uint32_t>&)> FMontrer;
    std::function<void()> FViderSelection;
    std::function<void(bool)> FDefinirEnEdition;
};

} // namespace orv
