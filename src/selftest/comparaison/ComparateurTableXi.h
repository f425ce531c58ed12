#pragma once
// TComparateurTableXi: compares one table of a base (the source) with the table of the same
// class of another base (the destination). Two bases holding the same data need not number
// their articles alike, so each source article is paired with the destination article equal to
// it on the key fields (the destination's first unique index beside the ident's, else every
// compared field), whatever the numbers, and then compared field by field. The references a
// source article holds are first translated into the destination's numbering through the pairs
// found in the tables compared before (TTranslateurReference); a reference to a table compared
// later has no pair yet and is reported. A table whose articles reference each other is gone
// through twice: the first pass pairs its articles without comparing them, the second compares
// them with those references translated, the references themselves included (they cannot serve to
// find an article, being untranslated while the articles are paired).
//
//   TComparateurTableXi c;
//   c.SetTranslateurReferences(&translateur);
//   c.SetAssociationClasseComparateur(&comparateurs);
//   IPtr<IErreur> e = c.LancerComparaison(source, destination, {"Ident", "Ordre"}, {"Ident"});
//
// Every problem is an error gathered under "Table [<class>]": an unreadable source article, a
// reference without destination, an invalid reference, a source article without counterpart,
// different fields; none is raised.
//
// Threads: the thread of the two bases.
//
// `selftest/comparaison` compares two bases table by table ("Comparer 2 Bases", the dialog
// "Comparaison de 2 bases", `TComparer2BasesForm`): it tells whether an import, a conversion or a
// repair changed what it should not have. Two bases holding the same data need not number their
// articles alike, so each article of the first base (the source) is paired with the article of the
// second equal to it on its key fields (the destination table's first unique index beside the
// ident's whose key holds no reference to the table itself, else every compared field), and the
// pair recorded (`TTranslateurReference`, one source and one destination per pair); before an
// article is paired, every reference it holds is translated into the destination's numbering
// through the pairs of the tables compared before it (a reference by ident through the idents of
// the destination's table), so a reference to a table compared later is reported. A table that
// refers to itself is gone through twice: the first pass pairs its articles, the second compares
// them with those references translated. The fields left out and shown come from the product's
// comparator of `app/fichiers` (`TComparateurBasesOV`: "Ident", "EstExtrait", "EstExtraite",
// "Ordre" left out everywhere; one field shown counts as none, so an article is described by all
// its fields, as the source base holds it). The two files are read read-only, each into the lowest
// free rank above 0 of the list of open bases (`TNetChargeurNetBases`): rank 0 is the user's base,
// open or not, whose reading applies the user's settings and view; the ranks are freed at the end
// of each run, also when it raises, and the current rank put back. They are made by the program's
// instantiator of bases without what the program hooks on the user's base (the screens, the
// settings, the repairs after reading), and the process-wide event of the opening and closing of
// bases is fired for rank 0 alone (`app/base`), so that the screens' worlds and the caches of
// computed values stay with the user's base. The reports go to "ComparaisonBases" in the program's
// folder, or in the user's data folder when the program's cannot be written, in UTF-8 with a
// byte-order mark, each written whole: one "<class>.txt" per table that differs (its error and its
// article-level lines; the name made of the class name alone) and the summary "Output.txt", which
// keeps every line of the run: what each reading gave (a file that cannot be read is said there,
// its rank closed, the comparison going on), then "Debut comparaison des Tables" and one line per
// differing table. A failure of the run (a folder or report that cannot be written, an exception,
// the waiting window hidden first) is told once at the end. Articles equal on every compared field
// are paired in the order the index finds them, so two such articles may be paired crosswise and
// what refers to them then differs: the generated bases' courses, told apart by their relations
// alone, are given a colour each by the bench.

#include "core/objet/IPtr.h"
#include "core/objet/MetaClasse.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orv {

class TComparateurChamps;
class TComparateurTableXi;
class TIndexComparaison_;
class TIndexComparaisonChamps;
class TInfoChamp;
class TReferencement;
class TTranslateurReference;
class TXiClientServeur_;

// A reference whose article has no pair in the destination.
ORV_DECLARER_EXCEPTION(ExceptionTranslationNumero, Exception)

// One comparer per table class, owned.
class TAssociationClasseComparateur
{
public:
    // Registers the comparer of that class, replacing an earlier one.
    TComparateurTableXi* Ajouter(TClasse AClass, Possede<TComparateurTableXi> AComparateur);
    // None when the class has none.
    TComparateurTableXi* Donner(TClasse AClass) const;

private:
    std::unordered_map<TClasse, Possede<TComparateurTableXi>> FComparateurs;
};

class TComparateurTableXi
{
public:
    TComparateurTableXi() = default;
    virtual ~TComparateurTableXi();
    TComparateurTableXi(const TComparateurTableXi&) = delete;
    TComparateurTableXi& operator=(const TComparateurTableXi&) = delete;

    // The comparers of every table, to describe the articles a field refers to.
    void SetAssociationClasseComparateur(TAssociationClasseComparateur* AAssociationClasseComparateur)
    {
        FAssociationClasseComparateur = AAssociationClasseComparateur;
    }
    void SetTranslateurReferences(TTranslateurReference* ATranslateurReferences)
    {
        FTranslateurReferences = ATranslateurReferences;
    }

    // Compares the two tables (of one record type); nothing when they do not differ. Fields
    // named in ANonCompares (exactly, case included) are left out; AAffiches names the fields
    // that describe an article in the messages: with fewer than two names, every field does.
    [[nodiscard]] IPtr<IErreur> LancerComparaison(TXiClientServeur_* ASource, TXiClientServeur_* ADest,
                                                  const QStringList& ANonCompares, const QStringList& AAffiches);

    // An explicit list of the fields shown applied at the last comparison.
    bool MoinsDeChampsAAfficher() const { return FMoinsDeChampsAAfficher; }
    // The fields shown with their values, "name : value" joined by ASeparateur; a field that
    // refers to a table whose comparer shows an explicit list is followed by that article's text
    // in brackets (the first field never is). AContenu holds the article as the source base has
    // it, its references in that base's numbering.
    QString TexteArticle(const void* AContenu, const QString& ASeparateur, TXiClientServeur_* ATable) const;

protected:
    // The destination number of article ANumero of ATable, as the references are translated: a
    // reference to the table itself during the first pass answers 0 and marks the pass; a number
    // without pair raises ExceptionTranslationNumero; 0 stays 0.
    virtual uint32_t TranslaterReference(TXiClientServeur_* ATable, uint32_t ANumero);

private:
    static uint32_t TranslationReference(void* AData, TXiClientServeur_* ATable, uint32_t ANumero);

    void PreparerComparaison(TXiClientServeur_* ASource, TXiClientServeur_* ADest, const QStringList& ANonCompares);
    void TerminerComparaison();
    QList<TInfoChamp*> DonnerChampsCompares(TXiClientServeur_* ADest, const QStringList& ANonCompares) const;
    QList<TInfoChamp*> DonnerAutoReferencesComparees(TXiClientServeur_* ADest, const QStringList& ANonCompares) const;
    TIndexComparaison_* IndexTrouverArticle(TXiClientServeur_* ADest) const;
    void InitialiserChampsAAfficher(TXiClientServeur_* ASource, const QStringList& AAffiches);
    void AfficherTousLesChamps(TXiClientServeur_* ASource);
    IPtr<IErreur> ComparerNombreArticles(TXiClientServeur_* ASource, TXiClientServeur_* ADest) const;
    // Reads article ANumero of the source into ABrut, and into AContenu with its references
    // translated; AIdent its ident.
    IPtr<IErreur> LireArticleSource(uint32_t ANumero, TXiClientServeur_* ASource, bool AVerifier, uint32_t& AIdent,
                                    void* ABrut, void* AContenu);
    IPtr<IErreur> TranslaterContenu(void* AContenu, TXiClientServeur_* ASource, bool AVerifier);
    void TranslaterParIdent(const TReferencement& AReference, void* AContenu, TXiClientServeur_* ASource);
    bool AssocierArticles(TXiClientServeur_* ASource, uint32_t ANumeroSrc, uint32_t ANumeroDest);
    IPtr<IErreur> ComparerArticle(uint32_t ANumero, TXiClientServeur_* ASource, TXiClientServeur_* ADest);
    IPtr<IErreur> ComparerArticleAutoReference(uint32_t ANumero, TXiClientServeur_* ASource, TXiClientServeur_* ADest);
    IPtr<IErreur> ComparerArticlesAssocies(const void* AContenu, const void* ABrut, uint32_t AIdent, uint32_t ANumeroDest,
                                           TXiClientServeur_* ADest, TXiClientServeur_* ASource) const;
    QString TexteArticle(const void* AContenu, const QString& ASeparateur, TXiClientServeur_* ATable,
                         int AProfondeur) const;
    static QString TexteChampsDifferents(const void* ASource, const void* ADest, const QList<TInfoChamp*>& AChamps);

    TAssociationClasseComparateur* FAssociationClasseComparateur = nullptr;
    bool FAvecAutoReferencement = false;
    QList<TInfoChamp*> FChampsAAfficher;
    TIndexComparaisonChamps* FIndexComparaisonChamps = nullptr;
    // The references to the table itself, compared once translated; none when the table has none.
    Possede<TComparateurChamps> FComparateurAutoReferences;
    TIndexComparaison_* FIndexTrouverArticle = nullptr;
    bool FMoinsDeChampsAAfficher = false;
    std::vector<uint32_t> FNumerosArticlesTrouves;
    TClasse FTableVerifAutoRef = nullptr;
    TTranslateurReference* FTranslateurReferences = nullptr;
    // The destination table while a comparison runs.
    TXiClientServeur_* FTableDest = nullptr;
};

} // namespace orv
