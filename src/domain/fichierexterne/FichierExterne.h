#pragma once
// The external files table: the files a base keeps beside its base file (attached documents,
// letter templates, sent letters, print formats), each with its kind, its path relative to the
// folder of its kind, its size and its MD5 checksum taken when it was registered. The folders of
// each kind come from the configuration that the application's instantiator makes; the table
// checks whether a file on disk still matches its row, reads a file, and finds the files that
// no row lists and the rows whose file is gone.
//
// Stored paths keep "\" as their separator; every path that reaches the file system goes
// through CheminPhysique, which refuses what would leave the base's folder
// (CheminsFichierExterne.h).
//
//   table.SetInstanciateurConfiguration(CreerPartage<TInstanciateurConfigurationFichierExterneOV>(base));
//   table.ResetConfiguration("/bases/Lycée.orv");
//   Possede<TFluxSerialisable> f = table.GetStream(n);   // raises a file result
//
// Threads: one thread at a time (the user-interface thread).

#include "domain/fichierexterne/ConfigurationFichierExterne.h"
#include "data/xi/XiClientServeurType.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace orv {

class TFluxSerialisable;

struct TypeFichierExterne
{
    uint32_t Ident = 0;
    uint32_t Genre = 0;
    QString CheminRelatif;
    int64_t Taille = 0;
    QString Checksum;

    static const TTypeInfo* TypeInfo();
};

// The MD5 digest of the bytes as 32 upper-case hexadecimal digits.
QString CheckSumFichierExterne(const QByteArray& AOctets);

extern template class TOperationsTypeesXi<TypeFichierExterne, TXiClientServeur_>;
extern template class TXiClientServeur<TypeFichierExterne>;
class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne>
{
public:
    ORV_TABLE_XI(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>)

    uint32_t NumeroArticleDeGenreEtCheminRelatif(uint32_t AGenre, const QString& ACheminRelatif);

    // Kind and path, unique (paths compared as the indexes compare strings: case ignored).
    TIndexComparaison<TypeFichierExterne>* FIndexParGenreEtCheminRelatif =
        CreerIndex(true, {QStringLiteral("Genre"), QStringLiteral("CheminRelatif")});
};

class TXiFichierExterne : public TXiFichierExterne_Base
{
public:
    ORV_TABLE_XI(TXiFichierExterne, TXiFichierExterne_Base)

    bool FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif);
    // Also the first row from the index position of that key whose kind is the same and whose
    // path is the same exactly (case counts); 0 otherwise; true when it is not 0.
    bool FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif, uint32_t& ANumero);

    // The file name part of the path; empty for a missing row.
    QString NomFichier(uint32_t ANumero) const;
    // The row's rank in the kind-and-path index.
    uint32_t Rang(uint32_t ANumero);
    // True for a missing row; false when size and checksum are unchanged; otherwise whether the
    // new row has a positive size and a checksum.
    bool LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero, const TypeFichierExterne& ANouveau) const;
    // Whether the row exists and its path differs from the new one, case ignored.
    bool LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero, const TypeFichierExterne& ANouveau) const;
    // The registered size; 0 for a missing row.
    int64_t TailleFichier(uint32_t ANumero) const;
    // The size of the file on disk; 0 when it is not found (or its path is refused).
    int64_t TailleFichierSurDisque(uint32_t ANumero);
    // The rows of the kind in path order.
    std::vector<uint32_t> GetListeFichiersExternesDuGenre(uint32_t AGenre);

    // The fields of the kind's information; empty for an unknown kind.
    QString GetRepertoireRacinePourGenre(uint32_t AGenre);
    QString GetSousRepertoireGenrePourGenre(uint32_t AGenre);
    QString GetSousRepertoireOriginauxPourGenre(uint32_t AGenre);
    QString GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre);
    QString GetRepertoireRacineOriginauxPourGenre(uint32_t AGenre);

    // Where a file of the kind named by a relative path lies: failed, saying why, for an unknown
    // kind or a path that would leave the kind's folder.
    TStatutOu<QString> CheminPhysique(uint32_t AGenre, const QString& ACheminRelatif);
    // The kind's folder, empty for an unknown kind or a sub-folder that is a link or leaves the
    // main root: the folder that scans and deletions may walk.
    QString RacineGenreConfinee(uint32_t AGenre);
    // The row's file; empty for a missing row or a refused path.
    QString CheminComplet(uint32_t ANumero);
    // The row's relative path, after the kind's sub-folder when asked; empty for a missing row.
    QString CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre);
    // The path of a file under the root, in the stored form; empty when it is not under it.
    static QString MakeCheminRelatif(const QString& ACheminComplet, const QString& ARepertoireRacine);

    // The rows of the kind whose file is not found below the kind's folder (no scan without rows).
    std::set<uint32_t> GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre);
    // Adds to AResultat the relative paths (stored form) of the files found below the folder
    // (the root when empty) that the set holds. Links are neither followed nor counted.
    static void GetListeFichiersPhysiquesExistantsEnBase(const std::set<QString>& AChemins,
                                                         const QString& ARepertoireRacine,
                                                         std::set<QString>& AResultat,
                                                         const QString& ARepertoireRecherche = QString());

    bool EstUnFichierExterneASynchroniser(uint32_t ANumero);
    bool ExisteFichiersExternesASynchroniser();
    // The kinds whose options hold the option, ascending.
    std::vector<uint32_t> GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption);

    // The row's file in a new stream at position 0. Raises the file results: CRFEX_ArticleInexistant
    // for a missing row, CRFEX_FichierInexistant (with its path) for a file missing from the disk,
    // CRFEX_ErreurCopieFlux when the file cannot be read,
    // CRFEX_FichierDesynchroniseBase when its size or checksum differ from the row's,
    // CRFEX_ErreurIndetermine for any other failure.
    [[nodiscard]] Possede<TFluxSerialisable> GetStream(uint32_t ANumero);
    // AEnPhase: the file exists and matches its row. False only when reading or comparing failed.
    [[nodiscard]] bool FichierSynchroneBase(uint32_t ANumero, bool& AEnPhase);

    // The configuration, made by the instantiator on first need (none without an instantiator).
    IConfigurationFichierExterne* GetConfiguration();
    void SetInstanciateurConfiguration(const IPtr<IInstanciateurConfigurationFichierExterne>& AInstanciateur)
    {
        FInstanciateurConfiguration = AInstanciateur;
    }
    // A new configuration from the instantiator, set up for that base file.
    void ResetConfiguration(const QString& ANomBase);
    // The configuration's kinds (empty without configuration).
    const TAssociationGenreInformations& GetAssociationGenreInformations();
    QString GetRacineRepertoireTransaction();

private:
    TInfosGenreFichierExterne* Infos(uint32_t AGenre);
    // Reads the whole file; false when it cannot be read.
    static bool LireFichier(const QString& AChemin, QByteArray& AOctets);

    IPtr<IConfigurationFichierExterne> FConfiguration;
    IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;
};

} // namespace orv
