#pragma once
// TModeleListe<TLigne, TContexte>: the list model under a skinned list, read from a table of
// column descriptors (DescripteurColonne.h). It lays the columns the visibility rules show on
// the list, paints their titles (the title key's text) and cells (DessinerSelonDescripteur),
// keeps the rows in the order of the list's sort cursor — a click in the sort band above a
// column's title sorts on that column, a click over the sorted column turns the order round —
// and gives what a print of the list shows: the shown columns' titles, widths and alignments,
// and the rows' texts in the shown order, as a table (Tableau) or column by column to the list
// print panel (IColonnesListeImprimee).
//
//   TModeleListe<TLivre, TBibliotheque> modele(ColonnesLivres, bibliotheque);
//   modele.DefinirLignes(livres);
//   modele.Poser(liste);          // columns, rows, one sort cursor
//   const TTableauListe t = modele.Tableau();
//
// The rows and the context are the caller's world; the model holds a copy of the rows and a
// reference to the context, which outlives it. The list and the model may go in either order.
// Threads: the user-interface thread only.

#include "presentation/cellules/ColonnesListeImprimee.h"
#include "presentation/cellules/DescripteurColonne.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

namespace orv {

class TSXSkinListe;

// What a print of the list shows, columns and rows in the list's order.
struct TTableauListe
{
    QStringList Titres;
    std::vector<int32_t> Largeurs;
    std::vector<uint32_t> Alignements;
    std::vector<QStringList> Lignes;
};

// What the model does whatever the kind of its rows: the columns on the list, the order, the
// print table. The typed model gives the descriptors' answers by column and row index.
class TModeleListeCommun : public IColonnesListeImprimee
{
public:
    TModeleListeCommun();
    // The list still there loses the model's columns and events.
    virtual ~TModeleListeCommun();
    TModeleListeCommun(const TModeleListeCommun&) = delete;
    TModeleListeCommun& operator=(const TModeleListeCommun&) = delete;

    // The list's columns made again from the descriptors it shows, its rows counted, one sort
    // cursor on the sort column (the first shown one when none was chosen); the list reports
    // its sort cursor's moves to the model until Poser is called for another list, which the
    // previous list leaves with its columns.
    void Poser(TSXSkinListe& AListe);
    TSXSkinListe* Liste() const;

    // The rows sorted on that column (its stored name), the other way round with ADecroissant;
    // an unknown or hidden name keeps the order. The list is repainted.
    void Trier(const QString& ANom, bool ADecroissant = false);
    const QString& ColonneTri() const { return FColonneTri; }
    bool TriDecroissant() const { return FDecroissant; }

    // The row shown at that rank (from 1), -1 outside the rows.
    int32_t IndiceDeRang(int32_t ARang) const;
    size_t NombreLignes() const override { return FOrdre.size(); }
    // The stored names of the shown columns, in the list's order.
    QStringList ColonnesMontrees() const override;
    TTableauListe Tableau() const;

    // ---- what the list print panel reads (IColonnesListeImprimee), by a shown column's stored name
    QString TitreColonne(const QString& ANom) const override;
    int32_t LargeurColonne(const QString& ANom) const override;
    uint32_t AlignementColonne(const QString& ANom) const override;
    QString TexteCellule(const QString& ANom, int32_t ARang) const override;

    // ---- what the columns ask (their painting)
    virtual QString Titre(size_t AColonne) const = 0;
    virtual void DessinerCellule(size_t AColonne, const TInfoColonneOVCommun& AInfo, TCanevas& ACanevas,
                                 TypeInfosCelluleListe& ACellule, size_t ALigne) const = 0;

protected:
    virtual size_t NombreColonnes() const = 0;
    virtual size_t NombreDeLignes() const = 0;
    virtual const QString& NomColonne(size_t AColonne) const = 0;
    virtual int32_t Largeur(size_t AColonne) const = 0;
    virtual uint32_t Alignement(size_t AColonne) const = 0;
    virtual bool Visible(size_t AColonne) const = 0;
    virtual QString Texte(size_t AColonne, size_t ALigne) const = 0;
    // Row A comes before row B on that column's key.
    virtual bool Avant(size_t AColonne, size_t A, size_t B) const = 0;
    // The rows changed: the order made again on the sort column, the list's rows counted.
    void LignesChangees();

private:
    // The list left: its columns and events taken off.
    void Quitter();
    int32_t IndiceColonne(const QString& ANom) const;
    void Ordonner();

    // The list the columns were laid on; gone with it, the model lets it be.
    QPointer<TSXSkinListe> FListe;
    std::vector<size_t> FOrdre;
    QString FColonneTri;
    bool FDecroissant = false;
};

template <class TLigne, class TContexte>
class TModeleListe : public TModeleListeCommun
{
public:
    using TDescripteur = TDescripteurColonne<TLigne, TContexte>;

    TModeleListe(std::span<const TDescripteur> ADescripteurs, const TContexte& AContexte)
        : FDescripteurs(ADescripteurs), FContexte(AContexte)
    {
    }

    void DefinirLignes(std::vector<TLigne> ALignes)
    {
        FLignes = std::move(ALignes);
        LignesChangees();
    }
    const std::vector<TLigne>& Lignes() const { return FLignes; }
    // The row shown at that rank (from 1), null outside the rows.
    const TLigne* LigneDeRang(int32_t ARang) const
    {
        const int32_t i = IndiceDeRang(ARang);
        return i < 0 ? nullptr : &FLignes[size_t(i)];
    }
    std::span<const TDescripteur> Descripteurs() const { return FDescripteurs; }

    QString Titre(size_t AColonne) const override
    {
        const TDescripteur& d = FDescripteurs[AColonne];
        return d.CleTitre ? Txt_(d.CleTitre) : d.Nom;
    }
    void DessinerCellule(size_t AColonne, const TInfoColonneOVCommun& AInfo, TCanevas& ACanevas,
                         TypeInfosCelluleListe& ACellule, size_t ALigne) const override
    {
        DessinerSelonDescripteur(FDescripteurs[AColonne], AInfo, ACanevas, ACellule, FLignes[ALigne], FContexte);
    }

protected:
    size_t NombreColonnes() const override { return FDescripteurs.size(); }
    size_t NombreDeLignes() const override { return FLignes.size(); }
    const QString& NomColonne(size_t AColonne) const override { return FDescripteurs[AColonne].Nom; }
    int32_t Largeur(size_t AColonne) const override { return FDescripteurs[AColonne].Largeur; }
    uint32_t Alignement(size_t AColonne) const override { return FDescripteurs[AColonne].Alignement; }
    bool Visible(size_t AColonne) const override { return FDescripteurs[AColonne].EstVisible(FContexte); }
    QString Texte(size_t AColonne, size_t ALigne) const override
    {
        return FDescripteurs[AColonne].TexteDe(FLignes[ALigne], FContexte);
    }
    bool Avant(size_t AColonne, size_t A, size_t B) const override
    {
        const TDescripteur& d = FDescripteurs[AColonne];
        return d.CleDe(FLignes[A], FContexte) < d.CleDe(FLignes[B], FContexte);
    }

private:
    std::span<const TDescripteur> FDescripteurs;
    const TContexte& FContexte;
    std::vector<TLigne> FLignes;
};

} // namespace orv
