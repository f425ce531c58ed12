// The "InfoBase" element of the edition's XML test bases: read, written, taken from an open base
// and turned into a new base file.

#include "selftest/basexml/InfoBaseOVXML.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/fichiers/ParametrageCreationBase.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/sql/Couleur.h"
#include "domain/matieres/JourFerie.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Site.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/Messages.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/tables/DureeTrajetSite.h"
#include "timetable/tables/TrajetSite.h"

#include <QDomDocument>

#include <algorithm>

namespace orv {

namespace {

// The genres of the "genre" list: the first six extended kinds, in member order.
constexpr TypeGenreRessourceEx GenresListe[] = {TypeGenreRessourceEx::ProfesseurEx, TypeGenreRessourceEx::GroupeEx,
                                                TypeGenreRessourceEx::ClasseEx,     TypeGenreRessourceEx::PartieEx,
                                                TypeGenreRessourceEx::SalleEx,      TypeGenreRessourceEx::EleveEx};

QString S(const char* ATexte)
{
    return QString::fromLatin1(ATexte);
}

// A required number within 1..AMax, else the document is refused naming the element.
uint32_t LireNumeroBorne(const QDomElement& AElement, const char* AAttribut, uint32_t AMax)
{
    const QString texte = AElement.attribute(S(AAttribut));
    const uint32_t n = TexteXMLVersCardinal(texte);
    // Callers use the number minus one as an index, so a 0 let through would wrap around to a huge
    // value. Throwing here leaves the object partly filled.
    if (n < 1 || n > AMax)
        throw EConvertError(MessagesBaseXML::MsgNumeroHorsBornes(AElement.tagName(), S(AAttribut), texte));
    return n;
}

QDomElement AjouterEnfant(QDomElement& AParent, const char* ANom)
{
    QDomElement e;
    (void)LireEcrireNoeud(true, true, S(ANom), e, AParent);
    return e;
}

} // namespace

// Must stay in the order of GenresListe: the reader turns a name into its position here and
// indexes that array with it, and the writer goes the other way. "SalleEx" is at 4, as SalleEx is
// there.
QStringList TInfoBaseOVXML::NomsGenres()
{
    return {S("ProfesseurEx"), S("GroupeEx"), S("ClasseEx"), S("PartieEx"), S("SalleEx"), S("EleveEx")};
}

// The index is the numeric value of TypeUniteAbs, cast directly in both directions: "semaines" is
// at 3. Reordering the texts would change the meaning of existing documents.
QStringList TInfoBaseOVXML::NomsUnites()
{
    return {S("aucune"), S("place"), S("jours"), S("semaines")};
}

// Starts from a fresh object, so nothing of an earlier reading survives and an absent element
// leaves its fields at their initial values. FMaxChangementsConnus is not set here, because the
// document has no place for the two limits it covers.
void TInfoBaseOVXML::LireXML(const QDomElement& ANode)
{
    *this = TInfoBaseOVXML();
    // A second handle on the same node: the helpers serve reading and writing alike and take a
    // modifiable element.
    QDomElement n = ANode;
    EnsembleCardinal jours;
    (void)LireEcrireAttributEnsemble(false, S("joursouvres"), n, jours);
    for (uint32_t j : jours)
        FJoursOuvres.Inclure(j);
    FPlacesParHeure = TexteXMLVersCardinal(n.attribute(S("placesparheure")));
    FHeuresParJour = TexteXMLVersCardinal(n.attribute(S("heuresparjour")));
    (void)LireEcrireAttributBooleen(false, S("cfa"), n, false, false, FCfa);
    FPremiereDate = TexteXMLVersDate(n.attribute(S("premieredate")));
    FDerniereDate = TexteXMLVersDate(n.attribute(S("dernieredate")));
    // Children may come in any order, and tags not named below are skipped.
    for (QDomElement e = n.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString nom = e.tagName();
        if (nom == QLatin1String("JourFerie")) {
            FJoursFeries.push_back({TexteXMLVersDate(e.attribute(S("debut"))), TexteXMLVersDate(e.attribute(S("fin")))});
        } else if (nom == QLatin1String("DemiPension")) {
            // The presence of the element is the activation itself; no attribute carries it.
            FActivation = true;
            (void)LireEcrireAttributCardinal(false, S("debut"), e, false, 0, FDebut);
            (void)LireEcrireAttributCardinal(false, S("fin"), e, false, 0, FFin);
            (void)LireEcrireAttributCardinal(false, S("duree"), e, false, 0, FDuree);
            (void)LireEcrireAttributBooleen(false, S("regroupementdp"), e, false, false, FRegroupementAutourDP);
            // Positions in NomsGenres become genres through the array in the same order.
            for (uint32_t p : NomsVersEnsemble(e.attribute(S("genre")), NomsGenres()))
                FGenresRessources.Inclure(GenresListe[p]);
            (void)LireEcrireAttributCardinal(false, S("espacementclasse"), e, false, 0, FEspacementMinimumClasse);
            (void)LireEcrireAttributCardinal(false, S("espacementprof"), e, false, 0, FEspacementMinimumProfesseur);
            (void)LireEcrireAttributCardinal(false, S("placedemijournee"), e, false, 0, FPlaceDemiJournee);
        } else if (nom == QLatin1String("Sites")) {
            TypeParametresSiteAbs& s = FParamSites;
            // A "Sites" element alone means active at any moment; the first "Pause" child met
            // turns that into activation on the pauses.
            s.GenreActivation = TypeGenreActivation::ToutMoment;
            // The sites are counted in a first pass because every id and ref is checked against
            // the total, and a site may refer to one that comes later.
            uint32_t k = 0;
            for (QDomElement site = e.firstChildElement(S("Site")); !site.isNull(); site = site.nextSiblingElement(S("Site")))
                ++k;
            // Names and matrix get their full size before filling, so each number accepted within
            // 1 to k has its slot.
            s.NomSites = QStringList(qsizetype(k), QString());
            s.InfoTrajet.assign(k, std::vector<TypeDureeAbs>(k));
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                if (c.tagName() == QLatin1String("Pause")) {
                    s.GenreActivation = TypeGenreActivation::SurPauses;
                    // Pauses are numbered 1 to 3 in the document and 0 to 2 in the arrays: id 2
                    // fills slot 1.
                    const uint32_t p = LireNumeroBorne(c, "id", 3);
                    s.PausesActivees[p - 1] = true;
                    (void)LireEcrireAttributCardinal(false, S("place"), c, false, 0, s.PausesSites[p - 1]);
                } else if (c.tagName() == QLatin1String("Site")) {
                    // The id decides the slot, not the order of the elements. With a repeated id
                    // the later name replaces the earlier one, and an id nobody uses leaves an
                    // empty name.
                    const uint32_t i = LireNumeroBorne(c, "id", k);
                    (void)LireEcrireAttributChaine(false, S("nom"), c, false, QString(), s.NomSites[i - 1]);
                    // The row is the enclosing site and the column the site in "ref": under site
                    // 1, ref 3 fills cell [0][2]. The children's tag is not checked.
                    for (QDomElement t = c.firstChildElement(); !t.isNull(); t = t.nextSiblingElement()) {
                        const uint32_t j = LireNumeroBorne(t, "ref", k);
                        // An unknown or missing unit gives -1 and reads as no travel time; the
                        // writer and AppliquerABase both skip such a cell, whatever its duration.
                        const qsizetype u = NomsUnites().indexOf(t.attribute(S("unite")));
                        TypeDureeAbs& d = s.InfoTrajet[i - 1][j - 1];
                        d.Unite = u < 0 ? TypeUniteAbs::Abs_Aucune : static_cast<TypeUniteAbs>(u);
                        d.Duree = TexteXMLVersEntier(t.attribute(S("duree")));
                    }
                }
            }
        }
    }
}

// Produces what LireXML reads back. The limits on site changes are not written, even when they
// came from an open base.
void TInfoBaseOVXML::EcrireXML(QDomElement& ANode)
{
    EnsembleCardinal jours;
    // Day numbers outside 1 to 7 are not looked for, so they do not reach the document.
    for (uint32_t j = 1; j <= 7; ++j)
        if (FJoursOuvres.Contient(j))
            jours.Ajouter(j);
    (void)LireEcrireAttributEnsemble(true, S("joursouvres"), ANode, jours);
    ANode.setAttribute(S("placesparheure"), QString::number(FPlacesParHeure));
    ANode.setAttribute(S("heuresparjour"), QString::number(FHeuresParJour));
    ANode.setAttribute(S("premieredate"), DateVersTexteXML(FPremiereDate));
    ANode.setAttribute(S("dernieredate"), DateVersTexteXML(FDerniereDate));
    for (const TypeJourFerieAbs& f : FJoursFeries) {
        QDomElement e = AjouterEnfant(ANode, "JourFerie");
        e.setAttribute(S("debut"), DateVersTexteXML(f.DateDebut));
        e.setAttribute(S("fin"), DateVersTexteXML(f.DateFin));
    }
    (void)LireEcrireAttributBooleen(true, S("cfa"), ANode, false, false, FCfa);
    // When inactive the element is left out whole, since its presence would read as active.
    // Settings that LireBaseXi took from an inactive half-board are dropped here.
    if (FActivation) {
        QDomElement e = AjouterEnfant(ANode, "DemiPension");
        (void)LireEcrireAttributCardinal(true, S("debut"), e, false, 0, FDebut);
        (void)LireEcrireAttributCardinal(true, S("fin"), e, false, 0, FFin);
        (void)LireEcrireAttributCardinal(true, S("duree"), e, false, 0, FDuree);
        (void)LireEcrireAttributBooleen(true, S("regroupementdp"), e, false, false, FRegroupementAutourDP);
        EnsembleCardinal genres;
        // Stores positions rather than genre values, because EnsembleVersNoms uses them to pick
        // the names.
        for (uint32_t p = 0; p < std::size(GenresListe); ++p)
            if (FGenresRessources.Contient(GenresListe[p]))
                genres.Ajouter(p);
        e.setAttribute(S("genre"), EnsembleVersNoms(genres, NomsGenres()));
        (void)LireEcrireAttributCardinal(true, S("espacementclasse"), e, false, 0, FEspacementMinimumClasse);
        (void)LireEcrireAttributCardinal(true, S("espacementprof"), e, false, 0, FEspacementMinimumProfesseur);
        (void)LireEcrireAttributCardinal(true, S("placedemijournee"), e, false, 0, FPlaceDemiJournee);
    }
    const TypeParametresSiteAbs& s = FParamSites;
    // No element means no site management, which is also how the reader understands its absence.
    if (s.GenreActivation == TypeGenreActivation::Aucune)
        return;
    QDomElement sites = AjouterEnfant(ANode, "Sites");
    if (s.GenreActivation == TypeGenreActivation::SurPauses)
        for (uint32_t p = 1; p <= 3; ++p)
            if (s.PausesActivees[p - 1]) {
                QDomElement e = AjouterEnfant(sites, "Pause");
                e.setAttribute(S("id"), QString::number(p));
                e.setAttribute(S("place"), QString::number(s.PausesSites[p - 1]));
            }
    // Ids are the positions in the list plus one, not the numbers the sites had in their base.
    for (qsizetype i = 0; i < s.NomSites.size(); ++i) {
        QDomElement e = AjouterEnfant(sites, "Site");
        e.setAttribute(S("id"), QString::number(i + 1));
        e.setAttribute(S("nom"), s.NomSites[i]);
        // The list of names may be longer than the matrix; such a site keeps its name and gets no
        // travel.
        if (size_t(i) >= s.InfoTrajet.size())
            continue;
        for (size_t j = 0; j < s.InfoTrajet[size_t(i)].size(); ++j) {
            const TypeDureeAbs& d = s.InfoTrajet[size_t(i)][j];
            // Cells without a travel time are left out to be read back as such, which keeps the
            // document to the travels that exist.
            if (d.Unite == TypeUniteAbs::Abs_Aucune)
                continue;
            QDomElement t = AjouterEnfant(e, "TrajetSites");
            t.setAttribute(S("ref"), QString::number(j + 1));
            t.setAttribute(S("unite"), NomsUnites()[static_cast<qsizetype>(d.Unite)]);
            t.setAttribute(S("duree"), QString::number(d.Duree));
        }
    }
}

void TInfoBaseOVXML::LireBase(uint32_t AIBase)
{
    LireBaseXi(BaseOVDeRang(AIBase));
}

// Takes the state of an open base into the same fields a document fills. The time parameters must
// exist, as they are dereferenced unchecked; the other parts are tested and keep their initial
// values when absent.
void TInfoBaseOVXML::LireBaseXi(TBaseXiOV& ABase)
{
    *this = TInfoBaseOVXML();
    const TParametresTemps& temps = *ABase.ParametresTemps();
    FPlacesParHeure = temps.PlacesParHeure();
    FJoursOuvres = temps.JoursOuvres().Valeur();
    FHeuresParJour = temps.HeuresParJour();
    FPremiereDate = temps.PremiereDate();
    FDerniereDate = temps.DerniereDate();
    // Unlike a document, this copies the settings even when the activation is off.
    if (const TParametresDemiPension* dp = ABase.DemiPension()) {
        FActivation = dp->Activation();
        FDebut = dp->Debut();
        FFin = dp->Fin();
        FDuree = dp->DureeService();
        FGenresRessources = dp->GenresRessources();
        FRegroupementAutourDP = dp->RegroupementAutourDP();
        FEspacementMinimumClasse = dp->EspacementMinimumClasse();
        FEspacementMinimumProfesseur = dp->EspacementMinimumProfesseur();
        FPlaceDemiJournee = dp->PlaceDemiJournee();
    }
    if (const TParametresConfiguration* c = ABase.ParametresConfiguration())
        FCfa = c->FActivationCFA;
    if (TXiJourFerie* feries = ABase.XiJourFerie()) {
        for (uint32_t n : feries->NumerosArticles()) {
            TypeJourFerie f;
            if (feries->TryGet(n, f))
                FJoursFeries.push_back({f.DateDebut, f.DateFin});
        }
        // Orders the holidays by start date so that the table's order does not show in the
        // document; those with the same start keep their order in the table.
        std::stable_sort(FJoursFeries.begin(), FJoursFeries.end(),
                         [](const TypeJourFerieAbs& a, const TypeJourFerieAbs& b) { return a.DateDebut < b.DateDebut; });
    }
    const TParametresSite* ps = ABase.ParametresSite();
    TypeParametresSiteAbs& s = FParamSites;
    // Missing site parameters count as no activation, so past the return below ps cannot be null.
    s.GenreActivation = ps ? ps->GenreActivation() : TypeGenreActivation::Aucune;
    if (s.GenreActivation == TypeGenreActivation::Aucune)
        return;
    if (s.GenreActivation == TypeGenreActivation::SurPauses)
        for (int p = 0; p < 3; ++p)
            if (ps->FPauseActivation[p]) {
                s.PausesActivees[size_t(p)] = true;
                s.PausesSites[size_t(p)] = ps->FPausePosition[p];
            }
    s.MaxChangementsProfs = ps->MaxChangementsProf();
    s.MaxChangementsEleves = ps->MaxChangementsEleves();
    // Tells AppliquerABase that the two limits are real values from a base and may be applied.
    FMaxChangementsConnus = true;
    TXiSite* tableSites = ABase.XiSite();
    const std::vector<uint32_t> sites = tableSites ? tableSites->NumerosArticles() : std::vector<uint32_t>();
    // From here a site is known by its rank: articles 2, 5 and 9 become ranks 0, 1 and 2, and ids
    // 1, 2 and 3 in the document.
    for (uint32_t n : sites)
        s.NomSites << tableSites->GetNom(n);
    // Sized before the travel table is tested, so the matrix matches the names even when there are
    // no travels.
    s.InfoTrajet.assign(sites.size(), std::vector<TypeDureeAbs>(sites.size()));
    TXiTrajetSite* trajets = ABase.XiTrajetSite();
    if (!trajets)
        return;
    // Both directions of each pair are asked for, and the diagonal too. The conversion uses
    // FPlacesParHeure, which therefore has to be read beforehand.
    for (size_t i = 0; i < sites.size(); ++i)
        for (size_t j = 0; j < sites.size(); ++j) {
            const TypeDureeTrajetSite d =
                DureeTrajetEntreSites(*trajets, sites[i], sites[j], static_cast<int32_t>(FPlacesParHeure));
            TypeDureeAbs& r = s.InfoTrajet[i][j];
            switch (d.Unite) {
            case TypeUniteDureeTrajetSite::cDureeEnPlaces: r.Unite = TypeUniteAbs::Abs_Places; break;
            case TypeUniteDureeTrajetSite::cDureeEnJours: r.Unite = TypeUniteAbs::Abs_Jours; break;
            case TypeUniteDureeTrajetSite::cDureeEnSemaines: r.Unite = TypeUniteAbs::Abs_Semaines; break;
            default: r.Unite = TypeUniteAbs::Abs_Aucune; break;
            }
            // Clears the duration when there is no unit, so that no leftover value is kept beside
            // it.
            r.Duree = r.Unite == TypeUniteAbs::Abs_Aucune ? 0 : d.Duree;
        }
}

// Creates the file with the few settings its creation needs, then applies the rest to the
// resulting base. False means the closing was refused or the creation did not succeed, and in
// neither case is anything applied.
bool TInfoBaseOVXML::CreerBase(uint32_t AIBase, const QString& ANomFich)
{
    IPtr<TSupParametrageCreationBase> parametres = CreerPartage<TSupParametrageCreationBase>();
    parametres->FJoursOuvres = FJoursOuvres;
    parametres->FPlacesParHeure = static_cast<int>(FPlacesParHeure);
    parametres->FHeuresParJour = static_cast<int>(FHeuresParJour);
    parametres->FNomBaseComplet = ANomFich;
    // The open base of the interface is closed first, as the program's own creation of a base
    // does: its screens would otherwise go on reading what the new base frees. The question
    // on unsaved changes keeps them; a cancelled question creates nothing.
    if (AIBase == RangBaseCourante() && EstNetBaseChargee(AIBase) && !FermerBaseAvecConfirmation(false))
        return false;
    // Asked for after the closing above, so no pointer is held across it. An absent base or one of
    // another class gives null and ends the creation.
    auto* netBase = dynamic_cast<TNetBase*>(DonnerNetBase(AIBase));
    if (!netBase)
        return false;
    IPtr<IGestionnaireFichier> gestionnaire = CreerGestionnaireFichier(QString(), netBase);
    if (!gestionnaire || !gestionnaire->CreerBase(ANomFich, parametres.get()))
        return false;
    // The rest goes through the services of a base, so it has to wait until the creation has
    // succeeded.
    AppliquerABase(BaseOVDeRang(AIBase));
    return true;
}

// Completes a newly created base from the fields. Sites are created before the travel times are
// set, because a travel is found by the names of its two sites.
void TInfoBaseOVXML::AppliquerABase(TBaseXiOV& ABase)
{
    const TListeProxiesServicesInvocables* services = ABase.ListeProxies();
    DonnerServiceOV<IServiceParametresTemps>(services)->ModifierPremiereDate(FPremiereDate);
    // Switches the option on but does not switch it off: when FCfa is false the base keeps its own
    // value.
    if (FCfa)
        ABase.ParametresConfiguration()->SetCFAActive(true);
    IPtr<IServiceDemiPension> dp = DonnerServiceOV<IServiceDemiPension>(services);
    // Set in both cases, so an inactive half-board overrides whatever the new base starts with;
    // the details follow only when it is active.
    dp->ModifierActivation(FActivation);
    if (FActivation) {
        dp->ModifierDebut(FDebut);
        dp->ModifierFin(FFin);
        dp->ModifierDureeService(FDuree);
        dp->ModifierGenresRessources(FGenresRessources);
        dp->ModifierRegroupementAutourDP(FRegroupementAutourDP);
        dp->ModifierEspacementMinimumClasse(FEspacementMinimumClasse);
        dp->ModifierEspacementMinimumProfesseur(FEspacementMinimumProfesseur);
        dp->ModifierPlaceDemiJournee(FPlaceDemiJournee);
    }
    IPtr<IServiceJourFerie> feries = DonnerServiceOV<IServiceJourFerie>(services);
    for (const TypeJourFerieAbs& f : FJoursFeries) {
        // Receives the number of the created holiday, which the service's signature requires and
        // nothing here uses.
        uint32_t cree = 0;
        feries->Ajouter(f.DateDebut, f.DateFin, cree);
    }
    const TypeParametresSiteAbs& s = FParamSites;
    if (s.GenreActivation == TypeGenreActivation::Aucune)
        return;
    IPtr<IServiceSite> service = DonnerServiceOV<IServiceSite>(services);
    if (s.GenreActivation == TypeGenreActivation::SurPauses) {
        service->ModifierActivation(static_cast<uint8_t>(TypeGenreActivation::SurPauses));
        // The service numbers the pauses from 1, the arrays from 0. Inactive pauses are not passed
        // on and stay as the base has them.
        for (int32_t p = 1; p <= 3; ++p)
            if (s.PausesActivees[size_t(p - 1)]) {
                service->ModifierActivationPause(p, true);
                service->ModifierPositionPause(p, s.PausesSites[size_t(p - 1)]);
            }
    } else {
        service->ModifierActivation(static_cast<uint8_t>(TypeGenreActivation::ToutMoment));
    }
    // The limits a document does not carry stay the new base's own.
    if (FMaxChangementsConnus) {
        service->ModifierMaxChangementsProf(s.MaxChangementsProfs);
        service->ModifierMaxChangementsEleves(s.MaxChangementsEleves);
    }
    // Starts at the second name: no site is created for the first. Travels from or to it are found
    // below only if a site of the base already bears that name.
    for (qsizetype i = 1; i < s.NomSites.size(); ++i) {
        uint32_t numero = 0;
        service->Creer(s.NomSites[i], static_cast<int32_t>(clBtnFace), false, numero);
    }
    TXiTrajetSite* trajets = ABase.XiTrajetSite();
    TXiSite* tableSites = ABase.XiSite();
    if (!trajets || !tableSites)
        return;
    // Read from the base itself; the minimum of 1 keeps the division below from dividing by zero.
    const int32_t pph = std::max<int32_t>(1, static_cast<int32_t>(ABase.ParametresTemps()->PlacesParHeure()));
    // Here j is the row, the site of departure, and i the column, the reverse of the letters in
    // LireBaseXi.
    for (size_t j = 0; j < s.InfoTrajet.size(); ++j)
        for (size_t i = 0; i < s.InfoTrajet[j].size(); ++i) {
            const TypeDureeAbs& d = s.InfoTrajet[j][i];
            // A site has no travel to itself, and cells beyond the list of names have no name to
            // search by.
            if (i == j || d.Unite == TypeUniteAbs::Abs_Aucune || j >= size_t(s.NomSites.size()) ||
                i >= size_t(s.NomSites.size()))
                continue;
            // The first travel whose two sites are named like sites j and i.
            uint32_t trajet = 0;
            for (uint32_t n : trajets->NumerosArticles()) {
                TypeTrajetSite t;
                // The direction counts: a travel stored from i to j does not match. When several
                // sites share a name, the first travel in table order wins.
                if (trajets->TryGet(n, t) && tableSites->GetNom(t.NumeroSiteA) == s.NomSites[qsizetype(j)] &&
                    tableSites->GetNom(t.NumeroSiteB) == s.NomSites[qsizetype(i)]) {
                    trajet = n;
                    break;
                }
            }
            // 0 stands for not found. Travels are only modified here, so a duration without a
            // matching travel is dropped.
            if (trajet == 0)
                continue;
            int32_t code = 0;
            switch (d.Unite) {
            // Places become minutes: 3 places at 4 per hour give 3 * 60 / 4 = 45. The integer
            // division rounds down, so 1 place at 7 per hour gives 8.
            case TypeUniteAbs::Abs_Places: code = d.Duree * 60 / pph; break;
            // The sign tells days from minutes: 2 days are passed as -2.
            case TypeUniteAbs::Abs_Jours: code = -d.Duree; break;
            case TypeUniteAbs::Abs_Semaines:
                // Weeks have three codes: up to 1 gives one week, 2 gives two, and 3 or more give
                // the four-week code.
                code = d.Duree <= 1 ? cDureeTrajetUneSemaine : d.Duree == 2 ? cDureeTrajetDeuxSemaines : cDureeTrajetQuatreSemaines;
                break;
            default: break;
            }
            service->ModifierDureeTrajet(trajet, code);
        }
}

} // namespace orv
