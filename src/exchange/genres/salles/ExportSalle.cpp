/*
 * Turns rooms of a base into export lines. DeclarerChamps creates the fields and keeps a plain
 * pointer to each; these are null before it runs, so the setters and steps that dereference them
 * must come later. InitialiserExport settles the list of room numbers and resets the two counters,
 * and each call of ProchainTupleExport then moves on by one line. Remplir loads a room's values
 * into the fields when its first line comes up, and the room's further lines reuse them.
 */
#include "exchange/genres/salles/ExportSalle.h"

#include "domain/ressources/Ressource.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "exchange/champs/ChampExportBoolean.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/salles/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/champs/ChampExportDiplomeOV.h"
#include "exchange/ov/champs/ChampExportSiteOV.h"
#include "exchange/ov/champs/ChampsExportArticlesOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportSalle, TExportOV)

TExportSalle::TExportSalle() = default;

TExportSalle::~TExportSalle() = default;

void TExportSalle::SetFormateurOccupation(TFormateurOccupationOV AFormateur, const TypeDomaine& ASemainesAffichage)
{
    // The braced list needs a single element type, so the period fields are cast to the annual
    // type to receive the same formatter.
    for (TChampExportOccAnnuelleOV* champ : {FAnTaux, FAnDuree, FAnVolume, static_cast<TChampExportOccAnnuelleOV*>(FPerTaux),
                                             static_cast<TChampExportOccAnnuelleOV*>(FPerDuree),
                                             static_cast<TChampExportOccAnnuelleOV*>(FPerVolume)})
        champ->SetFormateur(AFormateur);
    // The display weeks concern the period fields alone; the annual ones take nothing from them.
    for (TChampExportOccPeriodeOV* champ : {FPerTaux, FPerDuree, FPerVolume})
        champ->SetSemainesAffichage(ASemainesAffichage);
}

void TExportSalle::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // T is deduced from the member passed in, so the type declared for the member decides which
    // field class is created. Changing that type in the class changes the field built here.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresSalles_RS_ColNUMERO);
    champ(FIdent, "ID_EXT", GenresSalles_RS_ColID_EXT);
    // Code and name share one field class; what sets them apart is the call made in Remplir,
    // SetValeurCode or SetValeurNom.
    FCode = AjouterChampType(Creer<TChampExportSalleOV>(QStringLiteral("CODE"), LoadResString(GenresSalles_RS_ColCODE), false));
    FNom = AjouterChampType(Creer<TChampExportSalleOV>(QStringLiteral("NOM"), LoadResString(GenresSalles_RS_ColNOM), false));
    champ(FLibLong, "LIBLONG", GenresSalles_RS_ColLIBLONG);
    FFamille = AjouterChampType(Creer<TChampExportFamillesOV>(QStringLiteral("FAMILLES"), LoadResString(GenresSalles_RS_ColFAMILLES),
                                                              TypeGenreFamilles::GF_Salles));
    champ(FCapacite, "CAPACITE", GenresSalles_RS_ColCAPACITE);
    champ(FNombre, "NOMBRE", GenresSalles_RS_ColNOMBRE);
    champ(FAnTaux, "AN_TAUX", GenresSalles_RS_ColAN_TAUX);
    champ(FAnDuree, "AN_DUREE", GenresSalles_RS_ColAN_DUREE);
    champ(FAnVolume, "AN_VOL", GenresSalles_RS_ColAN_VOL);
    champ(FPerTaux, "PER_TAUX", GenresSalles_RS_ColPER_TAUX);
    champ(FPerDuree, "PER_DUREE", GenresSalles_RS_ColPER_DUREE);
    champ(FPerVolume, "PER_VOL", GenresSalles_RS_ColPER_VOL);
    champ(FProprio, "PROPRIO", GenresSalles_RS_ColPROPRIO);
    champ(FMailResp, "EMAIL_RESP", GenresSalles_RS_ColEMAIL_RESP);
    champ(FAvecResa, "AVECRESA", GenresSalles_RS_ColAVECRESA);
    // Declared before any base is known: the dialogs offer it only on a base with its sites on,
    // and a run over a base without sites leaves it empty.
    champ(FSite, "SITE", GenresSalles_RS_ColSITE);
}

void TExportSalle::InitialiserExport(TCibleExport& ACible)
{
    // Borrowed from the target, not owned: it has to stay valid for the whole run. It may be null,
    // hence the tests before each use.
    FOptions = ACible.GetOptionsFormat();
    // Zero means that no line has been produced yet; afterwards the counter is the 1-based rank of
    // the current room.
    FCptData = 0;
    FCptSsLigne = 1;
    // The interactive branch below appends, so without this a second run would repeat the rooms of
    // the first.
    FListeSalles.clear();
    const TParametresSite* sites = Base().ParametresSite();
    FSitesActifs = sites != nullptr && sites->SitesActifs();
    FFamille->SetXiBase(&Base());
    TXiRessource* table = Base().XiRessource();
    if (SurExportAutomatique()) {
        // The mask fills in the genre alone, so neither name nor code narrows the search. The
        // index gives the order, and numbers the table reports as empty are then removed.
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Salle;
        FListeSalles = table->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1);
        std::erase_if(FListeSalles, [table](uint32_t n) { return table->EstUnNumeroArticleVide(n); });
    } else {
        // A number that can't be read, or that belongs to another genre, is dropped silently. The
        // order handed in is kept, and so are duplicates.
        TypeRessource r;
        for (const uint32_t n : FSallesExtraites)
            if (table->TryGet(n, r) && r.Genre == TypeGenreRessource::Salle)
                FListeSalles.push_back(n);
    }
    // Progress counts rooms, not lines: a room spread over several family lines advances it once.
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeSalles.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportSalle::ProchainTupleExport(TCibleExport&, TCorrespondanceExport& ACorrespondance)
{
    const bool uneParLigne = FOptions != nullptr && FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne;
    // Splitting a room over several lines takes both the option and a mapped families column;
    // otherwise each room gives one line.
    const bool famillesParLigne = uneParLigne && !ACorrespondance.ChampSourceOf(FFamille).isEmpty();
    if (FCptData == 0) {
        FCptData = 1;
    } else if (famillesParLigne && ++FCptSsLigne <= FFamille->GetNombreLignes()) {
        // Another line of the same room: its next families.
    } else {
        FCptSsLigne = 1;
        ++FCptData;
    }
    // With an empty list the first call already stops here, since 1 > 0.
    if (FCptData > int32_t(FListeSalles.size()))
        return false;
    if (FCptSsLigne == 1)
        Remplir(FListeSalles[size_t(FCptData - 1)]);
    QString numero = QString::number(FCptData);
    if (uneParLigne)
        numero += QStringLiteral(".%1").arg(FCptSsLigne, 3, 10, QLatin1Char('0'));
    FNumero->SetVal(numero);
    // Sub-lines count from 1 but families lines from 0. This comes after Remplir, which loads the
    // families being selected.
    if (famillesParLigne)
        FFamille->SetCurrentFamille(FCptSsLigne - 1);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

void TExportSalle::Remplir(uint32_t ASalle)
{
    const TBaseXiOV& b = Base();
    TypeRessource r;
    if (!b.XiRessource()->TryGet(ASalle, r))
        return;
    const bool decimal = FOptions != nullptr && FOptions->DureeEnDecimal();
    FIdent->SetVal(r.Identifiant);
    FCode->SetValeurCode(b, ASalle);
    FNom->SetValeurNom(b, ASalle);
    FLibLong->SetValeur(b, ASalle);
    if (FOptions != nullptr)
        FFamille->SetValeur(*FOptions, ASalle, 0);
    FCapacite->SetVal(int32_t(r.EffectifSaisi));
    FNombre->SetVal(int32_t(r.NombreSalles));
    using A = TypeAffichageOccupation;
    FAnTaux->SetValeur(b, A::AOccup_Taux, ASalle, decimal);
    FAnDuree->SetValeur(b, A::AOccup_Duree, ASalle, decimal);
    FAnVolume->SetValeur(b, A::AOccup_Volume, ASalle, decimal);
    FPerTaux->SetValeur(b, A::AOccup_Taux, ASalle, decimal);
    FPerDuree->SetValeur(b, A::AOccup_Duree, ASalle, decimal);
    FPerVolume->SetValeur(b, A::AOccup_Volume, ASalle, decimal);
    TypeCopieUtilisateur proprietaire;
    // Owner number 0 means none and skips the lookup. The name is read only after TryGet has
    // succeeded, so an unknown owner gives an empty text.
    FProprio->SetVal(r.Proprietaire != 0 && b.XiCopieUtilisateur()->TryGet(r.Proprietaire, proprietaire) ? proprietaire.Nom
                                                                                                         : QString());
    FMailResp->SetVal(r.EmailResponsable);
    FAvecResa->SetVal(r.AccessibleALAReservation);
    // With sites off, 0 is passed whatever site number the record holds.
    FSite->SetValeur(b, FSitesActifs ? r.NumeroSite : 0);
}

QStringList TExportSalle::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    // One occupation column of the list stands for three export fields, and the display kind picks
    // one: with AOccup_Taux, "ColSalleOccPeriode" gives PER_TAUX.
    const auto occupation = [this](const char* AVolume, const char* ATaux, const char* ADuree) -> QStringList {
        switch (FGenreAffichage) {
        case TypeAffichageOccupation::AOccup_Volume: return {QString::fromLatin1(AVolume)};
        case TypeAffichageOccupation::AOccup_Taux: return {QString::fromLatin1(ATaux)};
        case TypeAffichageOccupation::AOccup_Duree: return {QString::fromLatin1(ADuree)};
        }
        return {};
    };
    if (ANomColonne == u"ColSalleOccAnnuelle")
        return occupation("AN_VOL", "AN_TAUX", "AN_DUREE");
    if (ANomColonne == u"ColSalleOccPeriode")
        return occupation("PER_VOL", "PER_TAUX", "PER_DUREE");
    // Built once, on the first call that gets this far. The field names must stay identical to
    // those given in DeclarerChamps. Code and name columns each bring both fields, as do capacity
    // and number.
    static const struct
    {
        const char* Colonne;
        QStringList Champs;
    } correspondances[] = {
        {"ColSalleCode", {QStringLiteral("CODE"), QStringLiteral("NOM")}},
        {"ColSalleNom", {QStringLiteral("CODE"), QStringLiteral("NOM")}},
        {"ColSalleSite", {QStringLiteral("SITE")}},
        {"ColSalleLibelleLong", {QStringLiteral("LIBLONG")}},
        {"ColSalleFamille", {QStringLiteral("FAMILLES")}},
        {"ColSalleEff", {QStringLiteral("CAPACITE"), QStringLiteral("NOMBRE")}},
        {"ColSalleNb", {QStringLiteral("CAPACITE"), QStringLiteral("NOMBRE")}},
        {"ColSalleAcces", {QStringLiteral("PROPRIO")}},
        {"ColSalleIdentifiant", {QStringLiteral("ID_EXT")}},
        {"ColSalleEmailResp", {QStringLiteral("EMAIL_RESP")}},
        {"ColSalleAccessibleALaReservation", {QStringLiteral("AVECRESA")}},
    };
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return c.Champs;
    // A column without an export field gives an empty list.
    return {};
}

} // namespace orv
