#pragma once
// TExportDecompteHoraire: the hour counts as the services display shows them, one exported line
// per line the display shows, in its order: the line's sub-family ("Non affecté" without one),
// subject, resources as the display's key columns name them (joined by the format's list
// separator), type of course, and its durations over the display's weeks — taught on working
// days and on holidays apart or together, not placed, weighted, total and, for teachers, the
// contribution and its gaps over the year and over the user's display period. One kind per
// genre of services: TExportDecompteHoraireMatiere, …Enseignant, …Promotion, …Salle.
//
//   Possede<TExportDecompteHoraire> exp = Creer<TExportDecompteHoraireEnseignant>();
//   exp->SetXiBase(&base);
//   exp->SetAffichage(&services);        // none away from the display: no line
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// The export moves the services table's cursor and leaves it past the last line exported.
// The fields of "Ouvres", "SurFerie" and "Places" are all declared: the dialogs offer the pair
// or the one the user's holiday setting asks for. The teachers' (under the user's family choice)
// and the promotions' kinds add one duration field a sub-family, named "family/sub-family" as the
// display's result columns are, once the view that made them hands the display
// (DeclarerChampsSelonAffichage): the families are those of the display's base.

#include "exchange/ov/base/ExportOV.h"
#include "exchange/vues/TypesViewImportExport.h"
#include "values/numerique/Type_GenreService.h"

#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TChampExportDureeOV;
class TChampExportString;
class TChampNomColonneVariable;
struct TAffichageServicesExporte;

class TExportDecompteHoraire : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportDecompteHoraire, TExportOV)
    ~TExportDecompteHoraire() override;

    TypeGenreService GenreService() const { return FTypeResourceService; }

    // The services display (not owned; it outlives the runs) when its genre is the kind's; none
    // otherwise. It names the family column after the family the user chose.
    void SetAffichage(const TAffichageServicesExporte* AServices);

    // The sub-family fields of the services display of the kind's genre; none elsewhere or twice.
    bool DeclarerChampsSelonAffichage(const IAffichageCourantOV* AAffichage) override;

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // The fields of the display's columns, in the display's order (the column's name ignored).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The fields of the list column of that name on the services display of that genre.
    static QStringList GetNomRefChampsParColonne(TypeGenreService AGenre, const QString& ANomColonne,
                                                 const TAffichageServicesExporte* AServices);
    // The fields the display shows, its columns walked in order.
    static QStringList GetNomRefChampsParService(TypeGenreService AGenre, const TAffichageServicesExporte* AServices);
    // The dialogs' rows of the genre: its fixed table, the two resource rows in the display's
    // column order, the family row titled by the chosen family, the taught durations as the
    // user's holiday setting asks (holidays not apart without a display).
    static TListeViewImportExportChamps AjouterChampsFamilleSelonConfig(TypeGenreService AGenre,
                                                                        const TAffichageServicesExporte* AServices);
    // The name of the family chosen for the display of that genre, else ADefaut.
    static QString ChercherNomFamille(TypeGenreService AGenre, const TAffichageServicesExporte* AServices,
                                      const QString& ADefaut);

protected:
    explicit TExportDecompteHoraire(TypeGenreService AGenre);
    void DeclarerChamps() override;

private:
    void Remplir(uint32_t ANumero);

    TypeGenreService FTypeResourceService;
    const TAffichageServicesExporte* FServices = nullptr;
    std::vector<uint32_t> FLignes;
    uint32_t FNbServices = 0;
    QChar FSeparateur = QLatin1Char(';');

    TChampExportString* FNumero = nullptr;
    TChampNomColonneVariable* FFamille = nullptr;
    TChampExportString* FMatiere = nullptr;
    TChampExportString* FDiplome = nullptr;
    TChampExportString* FProf = nullptr;
    TChampExportString* FType = nullptr;
    TChampExportDureeOV* FNonPlaces = nullptr;
    TChampExportDureeOV* FTotal = nullptr;
    TChampExportDureeOV* FOuvres = nullptr;
    TChampExportDureeOV* FSurFerie = nullptr;
    TChampExportDureeOV* FPlaces = nullptr;
    TChampExportString* FPond = nullptr;
    TChampExportDureeOV* FEcartPond = nullptr;
    TChampExportDureeOV* FApport = nullptr;
    TChampExportDureeOV* FEcart = nullptr;
    TChampExportDureeOV* FEcartPeriode = nullptr;
    TChampExportString* FSalle = nullptr;
    // The sub-family fields with the display's result column each reads.
    std::vector<std::pair<QString, TChampExportDureeOV*>> FRubriques;
};

class TExportDecompteHoraireMatiere : public TExportDecompteHoraire
{
public:
    ORV_META_CLASSE_DECLAREE(TExportDecompteHoraireMatiere, TExportDecompteHoraire)
    TExportDecompteHoraireMatiere() : TExportDecompteHoraire(TypeGenreService::ServiceMatiere) {}
};

class TExportDecompteHoraireEnseignant : public TExportDecompteHoraire
{
public:
    ORV_META_CLASSE_DECLAREE(TExportDecompteHoraireEnseignant, TExportDecompteHoraire)
    TExportDecompteHoraireEnseignant() : TExportDecompteHoraire(TypeGenreService::ServiceProf) {}
};

class TExportDecompteHorairePromotion : public TExportDecompteHoraire
{
public:
    ORV_META_CLASSE_DECLAREE(TExportDecompteHorairePromotion, TExportDecompteHoraire)
    TExportDecompteHorairePromotion() : TExportDecompteHoraire(TypeGenreService::ServiceClasse) {}
};

class TExportDecompteHoraireSalle : public TExportDecompteHoraire
{
public:
    ORV_META_CLASSE_DECLAREE(TExportDecompteHoraireSalle, TExportDecompteHoraire)
    TExportDecompteHoraireSalle() : TExportDecompteHoraire(TypeGenreService::ServiceSalle) {}
};

} // namespace orv
