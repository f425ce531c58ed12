#pragma once
// TImportAvecRapport: the base of the imports of the data kinds. While it applies the tuples a
// kind counts, per kind of entity, what it created and modified; after the run the dialog asks
// for the report, the text shown to the user:
//
//   - 3 enseignants créés                          (the import's own kind)
//
//   Autre donnée créée ou modifiée                 (entities created along the way)
//
//   - 1 salle créée
//
//   Une ligne a été ignorée
//
// The kind gives its sentences once (InitialiserTexteRapport) and counts with
// AjouterCreationEntite and AjouterModificationEntite; a kind that overrides InitialiserImport
// calls this one first.
//
// Above the engine stand three libraries. `exchange/rapport` is the base of every import kind's
// report (entities created and modified, the other entities created along the way, ignored and
// failed lines), of the directory and data-source sources whose columns are chosen among outside
// fields, and the error statuses (`TErreurStatut`, an error result with flags).

#include "exchange/moteur/Import.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

struct TResourceString;

// The sentences of one kind of entity: one creation, several (with a "%d"), one modification,
// several. A text may be absent (none): nothing is written for that count.
struct TypeMessageRapportImport
{
    QString Entite;
    const TResourceString* Cree = nullptr;
    const TResourceString* Crees = nullptr;
    const TResourceString* Modif = nullptr;
    const TResourceString* Modifs = nullptr;
};

class TImportAvecRapport : public TImport
{
public:
    ORV_META_CLASSE_DECLAREE(TImportAvecRapport, TImport)
    TImportAvecRapport();
    ~TImportAvecRapport() override;

    // The sentences of the kinds this import counts; replaces those given before.
    void InitialiserTexteRapport(std::initializer_list<TypeMessageRapportImport> AMessages);
    void InitialiserTexteRapport(const std::vector<TypeMessageRapportImport>& AMessages);

    // Empties the report and resets the lines ignored and in error and the error code.
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;

    // Entities are found by name without regard to case; a new one takes the principal flag
    // given, an existing one keeps its own.
    void AjouterCreationEntite(const QString& AEntite, bool AEstPrincipale, int32_t AIncrement = 1);
    void AjouterModificationEntite(const QString& AEntite, bool AEstPrincipale, int32_t AIncrement = 1);
    // One creation of each entity named, as entities created along the way.
    void AjouterCreationAutresEntites(const QStringList& AEntites);

    // What the source said of what it read (a line with more values than columns, the encoding
    // a file was read with): appended to the report after the counts, one a line. Given after
    // the run; the next run starts without.
    void AjouterRemarques(const QStringList& ARemarques) { FRemarques += ARemarques; }

    // The report text; lines are separated by carriage return and line feed.
    QString RecupererRapportFinal() const;
    // What the run counted under that entity (case ignored); none when it counted nothing.
    const TEntitePourRapport* EntiteRapport(const QString& AEntite) const;

    // The code the kind reports through the handler for its own errors; -1 after
    // InitialiserImport.
    TypeCodeValidationImportExport CodeErreur() const { return FCodeErreur; }
    void SetCodeErreur(TypeCodeValidationImportExport ACode) { FCodeErreur = ACode; }
    // The lines the kind failed to process.
    int32_t NbLignesErreurs() const { return FNbLignesErreurs; }
    void SetNbLignesErreurs(int32_t AValeur) { FNbLignesErreurs = AValeur; }

private:
    struct TEntree
    {
        QString Nom;
        Possede<TEntitePourRapport> Entite;
    };

    TEntitePourRapport& TrouverEntite(const QString& AEntite, bool AEstPrincipale);
    // The sentence of ANombre creations or modifications of the entity; empty without text.
    QString Phrase(const QString& AEntite, int32_t ANombre, bool ACreation) const;
    // The entity's lines ("- " and a sentence, each after a line break) appended to ATexte.
    void AjouterLignesEntite(QString& ATexte, const TEntree& AEntree) const;

    std::vector<TypeMessageRapportImport> FListeMessageRapportImport;
    std::vector<TEntree> FRapportFinal;
    QStringList FRemarques;
    TypeCodeValidationImportExport FCodeErreur = -1;
    int32_t FNbLignesErreurs = 0;
};

} // namespace orv
