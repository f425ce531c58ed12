#include "storage/parametres/NetFichierParametresOV.h"

#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "data/base/NetParametresBase.h"
#include "data/base/OutilsErreurs.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "storage/parametres/Messages.h"
#include "storage/parametres/NetParametresOV.h"
#include "storage/parametres/NetParametresParametresTaches.h"
#include "storage/parametres/internal/FluxParametres.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"

namespace orv {

using detail::TFluxParametres;

namespace {

const QString NomDonneeParametres = QStringLiteral("PARAMBASE");
constexpr int32_t TailleEnteteParametres = 24;
constexpr uint32_t MarqueurFinParametres = 0x4E494603u;
constexpr int32_t TailleBlocObsolete = 20;

// The nine stored blocks of a base, in the order of the section.
struct TNetBlocsOV
{
    TNetParametresTemps* Temps = nullptr;
    TNetParametresDemiPension* DemiPension = nullptr;
    TNetParametresLibelleHeure* LibelleHeure = nullptr;
    TNetParametresSite* Site = nullptr;
    TNetParametresStatutProfesseur* StatutProfesseur = nullptr;
    TNetParametresConfiguration* Configuration = nullptr;
    TNetParametresParametresTaches* ParametresTaches = nullptr;
    TNetParametresEtablissementEntete* EtablissementEntete = nullptr;
    TNetParametresModificationTraduction* ModificationTraduction = nullptr;

    TNetParametresBaseOV* Tous[9] = {};
};

template <class T>
T* BlocStocke(TDictionnaireNetParametresBase& ADictionnaire, const QString& ANom)
{
    auto* bloc = dynamic_cast<T*>(ADictionnaire.GetParametre(ANom));
    if (!bloc)
        detail::RefuserLectureParametres(Format(stockageparametres::MsgBlocParametresManquant(), {ANom}));
    return bloc;
}

TNetBlocsOV BlocsStockes(TNetBase* ANetBase)
{
    auto* donnee = dynamic_cast<TNetDonneeParametresBase*>(ANetBase->ChercherNetDonnee(NomDonneeParametres));
    if (!donnee)
        detail::RefuserLectureParametres(Format(stockageparametres::MsgBlocParametresManquant(), {NomDonneeParametres}));
    TDictionnaireNetParametresBase& d = donnee->Dictionnaire();
    TNetBlocsOV b;
    b.Temps = BlocStocke<TNetParametresTemps>(d, QStringLiteral("TPS"));
    b.DemiPension = BlocStocke<TNetParametresDemiPension>(d, QStringLiteral("DP"));
    b.LibelleHeure = BlocStocke<TNetParametresLibelleHeure>(d, QStringLiteral("LIBH"));
    b.Site = BlocStocke<TNetParametresSite>(d, QStringLiteral("SIT"));
    b.StatutProfesseur = BlocStocke<TNetParametresStatutProfesseur>(d, QStringLiteral("STPR"));
    b.Configuration = BlocStocke<TNetParametresConfiguration>(d, QStringLiteral("CFG"));
    b.ParametresTaches = BlocStocke<TNetParametresParametresTaches>(d, QStringLiteral("PT"));
    b.EtablissementEntete = BlocStocke<TNetParametresEtablissementEntete>(d, QStringLiteral("ETAB"));
    b.ModificationTraduction = BlocStocke<TNetParametresModificationTraduction>(d, QStringLiteral("ModifTraduction"));
    TNetParametresBaseOV* tous[9] = {b.Temps,          b.DemiPension,      b.LibelleHeure,
                                     b.Site,           b.StatutProfesseur, b.Configuration,
                                     b.ParametresTaches, b.EtablissementEntete, b.ModificationTraduction};
    std::copy(std::begin(tous), std::end(tous), std::begin(b.Tous));
    return b;
}

[[noreturn]] void AbandonnerLecture(TypeCauseAbandonLecture ACause, const QString& AMessage)
{
    IPtr<IErreur> e = base::NouvelleErreur(AMessage);
    throw EExceptionAbandonLecture(ACause, e.get());
}

void VerifierGrilleSection(const TParametresTemps& AGrille)
{
    try {
        VerifierGrilleUtilisable(AGrille);
    } catch (EExceptionParametresTemps& e) {
        throw EExceptionLectureFichier(e.GetResultat().get());
    }
}

// Gives the blocks the version of a section while it is read or written, and the current one back
// afterwards, whatever happens.
class TVersionDesBlocs
{
public:
    TVersionDesBlocs(const TNetBlocsOV& ABlocs, const TypeVersion& AVersion) : FBlocs(ABlocs)
    {
        for (TNetParametresBaseOV* bloc : FBlocs.Tous)
            bloc->SetVersionFormat(AVersion);
    }
    ~TVersionDesBlocs()
    {
        for (TNetParametresBaseOV* bloc : FBlocs.Tous)
            bloc->SetVersionFormat(VersionCouranteParametres());
    }
    TVersionDesBlocs(const TVersionDesBlocs&) = delete;
    TVersionDesBlocs& operator=(const TVersionDesBlocs&) = delete;

private:
    const TNetBlocsOV& FBlocs;
};

bool Inferieure(const TypeVersion& AVersion, uint32_t V, uint32_t SV, uint32_t R)
{
    return AVersion.EstInferieureANumeros(V, SV, R, 0, 3);
}

} // namespace

TypeVersion VersionCouranteParametres()
{
    return TypeVersion::FaireVersion(9, 0, 2, 0);
}

std::unique_ptr<TNetDonneeParametresBase> CreerNetDonneeParametresOV(TNetBase* ANetBase, const TBlocsParametresOV& ABlocs)
{
    std::unique_ptr<TNetDonneeParametresBase> donnee = Creer<TNetDonneeParametresBaseOV>(ANetBase);
    donnee->AjouterNetParametresBase(std::make_unique<TNetParametresTemps>(ANetBase, ABlocs.Temps));
    donnee->AjouterNetParametresBase(std::make_unique<TNetParametresDemiPension>(ANetBase, ABlocs.DemiPension));
    donnee->AjouterNetParametresBase(std::make_unique<TNetParametresLibelleHeure>(ANetBase, ABlocs.LibelleHeure));
    donnee->AjouterNetParametresBase(std::make_unique<TNetParametresSite>(ANetBase, ABlocs.Site));
    donnee->AjouterNetParametresBase(std::make_unique<TNetParametresStatutProfesseur>(ANetBase, ABlocs.StatutProfesseur));
    donnee->AjouterNetParametresBase(std::make_unique<TNetParametresConfiguration>(ANetBase, ABlocs.Configuration));
    donnee->AjouterNetParametresBase(std::make_unique<TNetParametresParametresTaches>(ANetBase, ABlocs.ParametresTaches));
    donnee->AjouterNetParametresBase(
        std::make_unique<TNetParametresEtablissementEntete>(ANetBase, ABlocs.EtablissementEntete));
    donnee->AjouterNetParametresBase(
        std::make_unique<TNetParametresModificationTraduction>(ANetBase, ABlocs.ModificationTraduction));
    return donnee;
}

TBlocsParametresOV BlocsParametresOV(TNetBase* ANetBase)
{
    const TNetBlocsOV b = BlocsStockes(ANetBase);
    TBlocsParametresOV r;
    r.Temps = b.Temps->Parametres();
    r.DemiPension = b.DemiPension->Parametres();
    r.LibelleHeure = b.LibelleHeure->Parametres();
    r.Site = dynamic_cast<TParametresSite*>(b.Site->ParametresBase());
    r.StatutProfesseur = dynamic_cast<TParametresStatutProfesseur*>(b.StatutProfesseur->ParametresBase());
    r.Configuration = dynamic_cast<TParametresConfiguration*>(b.Configuration->ParametresBase());
    r.ParametresTaches = dynamic_cast<TParametresParametresTaches*>(b.ParametresTaches->ParametresBase());
    r.EtablissementEntete = dynamic_cast<TParametresEtablissementEntete*>(b.EtablissementEntete->ParametresBase());
    r.ModificationTraduction =
        dynamic_cast<TParametresModificationTraduction*>(b.ModificationTraduction->ParametresBase());
    return r;
}

void InitialiserParametresAnnexes(const TBlocsParametresOV& ABlocs)
{
    ABlocs.Site->Initialiser();
    ABlocs.LibelleHeure->Initialiser();
    // The initial state of a base: set without a command.
    ABlocs.DemiPension->FPlaceDemiJournee = ABlocs.DemiPension->CalculerPositionPlaceDemiJournee();
}

void InitialiserParametresBase(const TBlocsParametresOV& ABlocs, bool AEnConversionGrilleHoraire)
{
    if (AEnConversionGrilleHoraire) {
        const TConversionGrilleHoraire& c = ConversionGrilleHoraire();
        ABlocs.Temps->JoursOuvres().SetValeur(c.NouveauxJoursOuvres);
        ABlocs.Temps->FPlacesParJour = c.NouvellesPlacesParJour;
        ABlocs.Temps->FHeuresParJour = c.NouvellesHeuresParJour;
        VerifierGrilleUtilisable(*ABlocs.Temps);
    } else {
        ABlocs.Temps->Initialiser();
    }
    ABlocs.Configuration->Initialiser();
    ABlocs.ParametresTaches->Initialiser();
    ABlocs.EtablissementEntete->Initialiser();
    ABlocs.DemiPension->Initialiser();
    ABlocs.ModificationTraduction->Initialiser();
    InitialiserParametresAnnexes(ABlocs);
    ABlocs.StatutProfesseur->Initialiser();
}

void EcrireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase, const TypeVersion& AVersion)
{
    const TNetBlocsOV b = BlocsStockes(ANetBase);
    // A grid the reader would refuse is not written: the file in place stays the readable one.
    try {
        VerifierGrilleUtilisable(*b.Temps->Parametres());
    } catch (EExceptionParametresTemps& e) {
        throw EExceptionEcritureFichier(e.GetResultat().get());
    }
    const TVersionDesBlocs versionDesBlocs(b, AVersion);
    TFluxParametres f(AFormatter);

    uint8_t entete[TailleEnteteParametres] = {};
    const uint32_t numeros[4] = {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease};
    for (int i = 0; i < 4; ++i) {
        entete[2 * i] = uint8_t(numeros[i] & 0xFF);
        entete[2 * i + 1] = uint8_t((numeros[i] >> 8) & 0xFF);
    }
    f.EcrireTampon(entete, TailleEnteteParametres);

    const TParametresTemps& grille = *b.Temps->Parametres();
    if (Inferieure(AVersion, 8, 0, 0)) {
        f.EcrireCardinal(grille.FPlacesParJour);
        f.EcrireCardinal(grille.FHeuresParJour);
    }
    b.Temps->Ecrire(AFormatter);
    b.DemiPension->Ecrire(AFormatter);
    b.LibelleHeure->Ecrire(AFormatter);
    b.Site->Ecrire(AFormatter);
    b.StatutProfesseur->Ecrire(AFormatter);
    b.Configuration->Ecrire(AFormatter);
    b.ParametresTaches->Ecrire(AFormatter);
    TNetParametresBase::EcrireCanary(AFormatter);
    if (Inferieure(AVersion, 8, 0, 99)) {
        const uint8_t obsolete[TailleBlocObsolete] = {};
        f.EcrireTampon(obsolete, TailleBlocObsolete);
        TNetParametresBase::EcrireCanary(AFormatter);
    }
    b.EtablissementEntete->Ecrire(AFormatter);
    if (!Inferieure(AVersion, 8, 0, 99))
        b.ModificationTraduction->Ecrire(AFormatter);
    f.EcrireEntier(4);
    f.EcrireCardinal(MarqueurFinParametres);
}

namespace {

void LireParametresDepuis7(TFluxParametres& f, TNetBase* ANetBase, const TNetBlocsOV& b, const TypeVersion& AVersion)
{
    IFormatter* formatter = f.Formatter();
    TParametresTemps& grille = *b.Temps->Parametres();
    if (Inferieure(AVersion, 8, 0, 0)) {
        grille.FPlacesParJour = f.Cardinal();
        grille.FHeuresParJour = f.Cardinal();
    }
    b.Temps->Lire(formatter);
    // Every division by places per hour and the labels rely on this grid.
    VerifierGrilleSection(grille);
    b.DemiPension->Lire(formatter);

    TParametresDemiPension& demiPension = *b.DemiPension->Parametres();
    if (ANetBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire)) {
        TConversionGrilleHoraire& c = ConversionGrilleHoraire();
        c.AnciennesPlacesParJour = grille.FPlacesParJour;
        c.AnciennesPlacesParHeure = grille.FPlacesParJour / grille.FHeuresParJour;
        c.AnciensJoursOuvres.SetValeur(grille.JoursOuvres().Valeur());
        grille.FPlacesParJour = c.NouvellesPlacesParJour;
        grille.FHeuresParJour = c.NouvellesHeuresParJour;
        VerifierGrilleSection(grille);
        grille.JoursOuvres().SetValeur(c.NouveauxJoursOuvres);
        demiPension.ConvertirGrilleHoraire(grille.PlacesParHeure(), c.AnciennesPlacesParHeure);
    }
    demiPension.InitialiserAvecCorrection(true);

    b.LibelleHeure->Lire(formatter);
    b.Site->Lire(formatter);
    b.StatutProfesseur->Lire(formatter);
    b.Configuration->Lire(formatter);
    b.ParametresTaches->Lire(formatter);
    TNetParametresBase::LireCanary(formatter);
    if (Inferieure(AVersion, 8, 0, 99)) {
        uint8_t obsolete[TailleBlocObsolete];
        f.Tampon(obsolete, TailleBlocObsolete);
        TNetParametresBase::LireCanary(formatter);
    }
    b.EtablissementEntete->Lire(formatter);
    if (!Inferieure(AVersion, 8, 0, 99))
        b.ModificationTraduction->Lire(formatter);
    // The marker is written by a sized formatter: its size must be 4; its value is not compared.
    if (f.Entier() != 4)
        detail::RefuserLectureParametres(stockageparametres::MsgMarqueurFinParametres());
    (void)f.Cardinal();
}

} // namespace

void LireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase)
{
    TFluxParametres f(AFormatter);
    if (f.OctetsRestants() <= 0)
        AbandonnerLecture(TypeCauseAbandonLecture::ErreurInconnue, stockageparametres::MsgSectionParametresVide());
    ANetBase->DesactiverEtatBase(TypeEtatBase::ebEnConversion);
    if (f.OctetsRestants() < TailleEnteteParametres)
        AbandonnerLecture(TypeCauseAbandonLecture::ResterSilencieux, stockageparametres::MsgEnteteParametresIncomplet());
    uint8_t entete[TailleEnteteParametres];
    f.Tampon(entete, TailleEnteteParametres);
    const auto mot = [&entete](int AOffset) { return uint32_t(entete[AOffset]) | uint32_t(entete[AOffset + 1]) << 8; };
    TypeVersion version = TypeVersion::FaireVersion(mot(0), mot(2), mot(4), mot(0) < 7 ? mot(22) : mot(6));

    if (version.NoVersion == 1)
        AbandonnerLecture(TypeCauseAbandonLecture::VersionTropAncienne, stockageparametres::MsgVersionTropAncienne());
    const TypeVersion courante = VersionCouranteParametres();
    if (TypeVersion::ComparerNumeros(version, courante, 3) > 0)
        AbandonnerLecture(TypeCauseAbandonLecture::VersionUlterieure,
                          Format(stockageparametres::MsgVersionUlterieure(), {version.EnChaine(false, 3, QString())}));
    if (TypeVersion::ComparerNumeros(version, courante, 3) < 0)
        ANetBase->ActiverEtatBase(TypeEtatBase::ebEnConversion);
    if (version.NoVersion < 7)
        AbandonnerLecture(TypeCauseAbandonLecture::VersionTropAncienne,
                          Format(stockageparametres::MsgFormatParametresAvant7(), {version.EnChaine(false, 3, QString())}));

    const TNetBlocsOV b = BlocsStockes(ANetBase);
    const TVersionDesBlocs versionDesBlocs(b, version);
    LireParametresDepuis7(f, ANetBase, b, version);
}

IPtr<IErreur> TNetFichierParametresOV::LireParametres(IFormatter* AFormatter)
{
    LireParametresBase(AFormatter, GetNetBase());
    return {};
}

IPtr<IErreur> TNetFichierParametresOV::EcrireParametres(IFormatter* AFormatter)
{
    EcrireParametresBase(AFormatter, GetNetBase(), GetNetBase()->GetVersionEcriture());
    return {};
}

std::unique_ptr<TNetFichierParametres> TNetFichierParametresOV::Fabrique(TNetBase* ANetBase,
                                                                         TypeClasseFormatterFichier AClasse)
{
    return Creer<TNetFichierParametresOV>(ANetBase, AClasse, QString());
}

} // namespace orv
