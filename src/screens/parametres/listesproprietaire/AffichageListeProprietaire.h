#pragma once
// TAffichageListeProprietaire<TLigne, TCol, TContexte>: the rows of a settings list of owned
// articles (calendars, course templates), one per article of the base the user's data filtering
// lets through, in the base's order of numbers, sorted and searched by name (French collation,
// case ignored): the name, the owner's name and his group's, the user's own eye. Rows are complete
// as soon as they are made; a refresh drops an article the filtering now hides. Ranks are 1-based
// positions in the name order.
//
// What a kind gives: its row (TLigne, over TypeLigneListeProprietaire), its columns
// (TColonnesListeProprietaire: the name, owner and profile columns and the columns' stored names),
// its context (TContexte: the base, EstVisible and VisibleSelonFiltrage by number), the numbers of
// its base table, whether an article is there, and the reading of one article (its name, its
// owner and the kind's own fields of the row).
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "data/lignes/CleTriTexte.h"
#include "screens/parametres/listesproprietaire/ListeProprietaire.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// What every row of an owned settings article's list shows.
struct TypeLigneListeProprietaire : TypeLigneAffichage
{
    QString Nom;
    QByteArray CleNom;
    QString Proprietaire;
    QString Profil;
    bool EstVisible = false;
};

// The columns the shared rows and cells fill, and the stored names of all the kind's columns (0 to
// Nombre - 1).
template <class TCol>
struct TColonnesListeProprietaire
{
    TCol Nom;
    TCol Oeil;
    TCol Proprietaire;
    TCol Profil;
    int32_t Nombre = 0;
    const char* (*NomColonne)(TCol) = nullptr;
};

template <class TLigne, class TCol, class TContexte>
class TAffichageListeProprietaire : public TAffichageLignes<TLigne, TCol>
{
public:
    // The kind's row and column enumeration, for its columns.
    using TLigneListe = TLigne;
    using TColonneListe = TCol;

    // AContexte outlives the table.
    TAffichageListeProprietaire(const TContexte& AContexte, const TColonnesListeProprietaire<TCol>& AColonnes,
                                const TEnsembleColonnesLignes& AVisibles)
        : TAffichageLignes<TLigne, TCol>(AColonnes.Nom, AColonnes.Nom, AVisibles, AColonnes.Nombre),
          FContexte(AContexte), FColonnes(AColonnes)
    {
    }

    // Whether the base still holds that article (whatever the filtering).
    virtual bool ExisteDansLaBase(uint32_t ANumero) const = 0;
    const TColonnesListeProprietaire<TCol>& Colonnes() const { return FColonnes; }

protected:
    // Every article of the kind's base table, in its order of numbers (as they were made).
    virtual std::vector<uint32_t> NumerosDeLaBase() const = 0;
    // The article's name and owner read, and the kind's own fields of the row filled; false when
    // the base holds no such article.
    virtual bool LireArticle(uint32_t ANumero, QString& ANom, uint32_t& AProprietaire, TLigne& ALigne) const = 0;

    const TContexte& Contexte() const { return FContexte; }

    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override
    {
        std::vector<uint32_t> numeros;
        if (!AExtraits)
            return numeros;
        for (const uint32_t n : NumerosDeLaBase())
            if (ArticleExiste(n))
                numeros.push_back(n);
        return numeros;
    }

    // An article hidden under the user's data filtering has no row: a refresh drops it.
    bool ArticleExiste(uint32_t ANumero) override
    {
        return ANumero != 0 && ExisteDansLaBase(ANumero)
               && (!FContexte.VisibleSelonFiltrage || FContexte.VisibleSelonFiltrage(ANumero));
    }

    bool InitialiserLigne(uint32_t ANumero, TLigne& ALigne) override
    {
        QString nom;
        uint32_t proprietaire = 0;
        if (!LireArticle(ANumero, nom, proprietaire, ALigne))
            return false;
        ALigne.Numero = ANumero;
        ALigne.Nom = nom;
        ALigne.CleNom = CleTriTexte(nom);
        RemplirProprietaireEtProfil(FContexte.Base, proprietaire, ALigne.Proprietaire, ALigne.Profil);
        ALigne.EstVisible = FContexte.EstVisible ? FContexte.EstVisible(ANumero) : true;
        ALigne.EstCalcule = true;
        return true;
    }

    void InitialiserValeurNecessairePourColTri(TLigne&, TCol) override {}
    void InitialiserValeursNecessairesPourAffichage(TLigne&, TCol) override {}

    int32_t CompareIndexTriSelonColonne(const TLigne& A, const TLigne& B, TCol AColonne) const override
    {
        if (AColonne != FColonnes.Nom)
            return 0;
        return ComparerClesTri(A.CleNom, B.CleNom);
    }

    bool ColonneDeNom(const QString& ANom, TCol& AColonne) const override
    {
        for (int32_t c = 0; c < FColonnes.Nombre; ++c)
            if (ANom == QLatin1String(FColonnes.NomColonne(TCol(c)))) {
                AColonne = TCol(c);
                return true;
            }
        return false;
    }

    QString TexteColonne(const TLigne& ALigne, TCol AColonne) const override
    {
        if (AColonne == FColonnes.Nom)
            return ALigne.Nom;
        if (AColonne == FColonnes.Proprietaire)
            return ALigne.Proprietaire;
        if (AColonne == FColonnes.Profil)
            return ALigne.Profil;
        return QString();
    }

    bool MasqueRecherche(const QString& ATexte, TCol AColonne, TLigne& AMasque) const override
    {
        if (AColonne != FColonnes.Nom)
            return false;
        AMasque.CleNom = CleTriTexte(ATexte);
        return true;
    }

private:
    const TContexte& FContexte;
    const TColonnesListeProprietaire<TCol> FColonnes;
};

} // namespace orv
