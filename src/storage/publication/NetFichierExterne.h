#pragma once
// The stored external files ("FICHIEREXTERNE", ".SFX", from 7.0.0.0): the list of the files a
// base keeps beside its base file.
//   before 7.0.99  TypeNetFichierExterneOVAvant8_0_0: 338 bytes packed, the path and the
//                  checksum as 8-bit short strings of capacities 255 and 65;
//   then           TypeNetFichierExterne, field by field: ident, kind, path, size, checksum.
// Nothing is translated. The stored table ties the external files service to the base file:
// once a base of the program's own version is read (not from a stream), the files are rolled
// back to the base's state; once the base is saved (its new file in place), the undo
// information is dropped, unless the base is a copy that does not own its data. Structure
// "ORV_FICHIEREXTERNE", unique on kind and path as the table is.
//
// Publication, external files, messages and booking requests:
// `storage/publication` (publication settings, external files, attached documents and their links,
// print formats), `storage/messages` (letter templates and sent letters, mail templates, SMS
// templates and sent SMS) and `storage/reservations` (booking requests, their course histories and
// their five relation tables) give one `TypeEnregistrementNetXi` row per table
// (`EnregistrementPublicationSurInternet()`, `EnregistrementLettreType()`...), listed by
// `RegistreNetTablesOV`. Decisions:
//
// - **A registration may act on the stored base**: `TypeEnregistrementNetXi::ApresInstanciation`
//   runs once the table is registered, with the stored base. The external files reset their
//   configuration with the base's name there (unless the base is a non-owner copy), the publication
//   settings register their manager with the version read and the program's version, the SMS
//   templates learn whether the base is new (no version read), and the initial rooms add the
//   requests' converter to a base before 8.0.99.
//
// - **Tables shared with the maker's other products** (letters, mails, SMS, external files) derive
//   from `TNetXiCommunProduitsType` / `TNetXiCommunProduitsTypeAncien` (`storage/base`): an ident
//   read above the table's counter raises the counter without the warning.
//
// - **External files follow the base file**: after a table of the program's own version is read (not
//   from a stream) the external-files service rolls the files back; after it is written the undo
//   information is dropped, unless the base is a non-owner copy. In a whole save
//   (`TNetBase::EcrireBase`) the stored base drops it only once the new base file has replaced the
//   former one: a save that fails keeps the contents that bring the files back to the file still in
//   place. Without the service in the base's list nothing is called.
//
// - **The default publication tree is data** (`ArbrePublicationInitial`: depth, kind, name, index,
//   value, published flag, whether it is created as changed), declared in order by
//   `TGestionnaireArticlesInitiauxPublicationSurInternet` through `IServicePublicationSurInternet`
//   in one outer transaction. Nodes no longer declared are deleted children first, and only when the
//   base's version read is not later than the program's (a later version's nodes are kept); looking
//   up only changes nothing; a base whose service list has no publication service keeps its tree as
//   read.
//
// - **Predefined letter templates** come from the letters folder (`DossierLettresTypesPredefinies`,
//   the program's "Courrier" folder unless set; tests set and reset it). A missing folder or file is
//   no error; a file that cannot be read or a creation the service refuses is raised once the four
//   were tried, and the base reports it with its initial articles. Every number (0 for a missing
//   template) is registered as pre-existing.
//
// - **The four delivered letters are written by the project**, their bodies readable in
//   `apps/courrier/*.rtf` (UTF-8 RTF of the letters' subset, the French tags in full);
//   `scripts/lettres-livrees` gives each its letter header (label, kind, category, header and
//   envelope on, date 0, not modifiable) and its body in 7-bit RTF, into "Courrier" beside the
//   program (`orv_lettres_livrees` in `apps/CMakeLists.txt`). A base lacking them takes them as it
//   opens. The program tests read the same folder (`ORV_DOSSIER_LETTRES_LIVREES`) and check every
//   tag of the four against the letters' known tags.
//
// - **The SMS example is made in a new base only**, while the template table is empty; a user who
//   deleted every template does not get it back. A refusal of the service is raised.
//
// - **Booking requests of bases before 8.0.99**: a waiting request without course is dropped and
//   `calDemandeAvecPasDeCoursAssocieAvant900` recorded for every one of them (not only those a room
//   names); a waiting request keeps its first room and records `calDemandeAvecPlusieurSalleAvant900`
//   for the others; answered requests get their course history and history resources through
//   `IServiceDemandeReservation` (`CreerHistoriqueCours`,
//   `CreerRelationReservationHistoriqueCoursRessource`, `data/acces/ServicesOV.h`). Once the base is
//   read, `ConfirmerConvertionDemandesReservation` puts the converter's text as a yes/no question
//   through a callback the opening code gives.
//
// - **Histories across a grid change** (`TraduireDemandeReservationHistoriqueCours`): a history
//   without duration counts one place when checking that it ends within the new day; a former grid
//   without places per hour or per day leaves the history as read.
//
// - **The SQL export of the requests fills "EFFECTIF"** from the head-count; "OBJET" has no source.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiCommunProduitsType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

class TListeProxiesServicesInvocables;
struct IServiceFichierExterne;

struct TypeNetFichierExterne
{
    uint32_t Ident = 0;
    uint32_t Genre = 0;
    QString CheminRelatif;
    int64_t Taille = 0;
    QString Checksum;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetFichierExterneOVAvant8_0_0
{
    uint32_t Ident;
    uint32_t Genre;
    TypeChaineCourteAnsi<255> CheminRelatif;
    int64_t Taille;
    TypeChaineCourteAnsi<65> Checksum;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetFichierExterneOVAvant8_0_0) == 338);

class TNetFichierExterne : public TNetXiCommunProduitsType<TypeFichierExterne, TypeNetFichierExterne>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFichierExterne, TNetXiCommunProduitsType)
    // A table of another class than the external files raises EInvalidCast.
    TNetFichierExterne(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease, uint32_t ANoSousVersion,
                       uint32_t ANoVersion, const QString& ANom, TXiClientServeur_* AXi, TBaseXi* ABaseXi);

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFichierExterne& ANetArticle,
                                                    TypeFichierExterne& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeFichierExterne& AXiArticle,
                                                  TypeNetFichierExterne& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetFichierExterne& ANetArticle) override;

    [[nodiscard]] IPtr<IErreur> FaireApresLectureDonnee() override;
    // Outside a whole save, drops the service's undo information once the table is written;
    // during one, the stored base does it once the new base file is in place.
    [[nodiscard]] IPtr<IErreur> FaireApresEcritureDonnee() override;
    // Drops the service's undo information (the contents staged since the last save), unless the
    // base is a copy that does not own its data.
    void OublierAnnulations();

    // The root folder of kinds 1 to 3; false and an empty text for any other kind.
    bool CheminRacinePourGenre(uint32_t AGenre, QString& AChemin);
    TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }

private:
    TXiFichierExterne* FTableFichierExterne;
};

// The class registered for the bases of this program.
class TNetFichiersExternesOV : public TNetFichierExterne
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFichiersExternesOV, TNetFichierExterne)
    using TNetFichierExterne::TNetFichierExterne;
};

class TNetFichierExterneOVAvant8_0_0
    : public TNetXiCommunProduitsTypeAncien<TypeFichierExterne, TypeNetFichierExterneOVAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFichierExterneOVAvant8_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFichierExterneOVAvant8_0_0& ANetArticle,
                                                    TypeFichierExterne& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// The external files service of a base's service list; none when it is not registered there.
IPtr<IServiceFichierExterne> DonnerServiceFichierExterne(const TListeProxiesServicesInvocables* AListe);

// The registration of the external files: once registered, the table's configuration is reset
// with the base's name (unless the base is a copy that does not own its data).
TypeEnregistrementNetXi EnregistrementFichierExterne();

void EnregistrerDispositionsFichierExterne();

} // namespace orv
