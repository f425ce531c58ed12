#include "screens/cfa/SuiviHebdomadaireCFA.h"

#include "runtime/traduction/Dictionnaire.h"
#include "values/temps/CustomTime.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace orv {

using C = TypeColonneSuiviCFA;

namespace {

constexpr std::array<TDefinitionColonneSuiviCFA, NombreColonnesSuiviCFA> DefinitionsColonnes{{
    {C::Semaine, u"NÝ Semaine", u"SupConstSem.2", nullptr},
    {C::Quotite, u"Quotité", u"SupConstApport1", nullptr},
    {C::T1, u"T1", u"SupConstT12", u"T1"},
    {C::T2Theorique, u"T2 Théorique", u"SupConstT2_conv.5", nullptr},
    {C::T2, u"T2", u"SupConstT2_prog.5", u"T2"},
    {C::T2Realise, u"T2 Réalisé", u"SupConstT2_réal.6", nullptr},
    {C::EcartT2, u"Ecart T2", u"SupConstEcart_t24", nullptr},
    {C::T3, u"T3", u"SupConstT32", u"T3"},
    {C::A1, u"A1", u"SupConstA12", u"A1"},
    {C::Total1, u"Total 1", u"SupConstTotal12", nullptr},
    {C::HSS, u"HSS", u"SupConstHs/s4", nullptr},
    {C::A2, u"A2", u"SupConstA22", u"A2"},
    {C::Total2, u"Total 2", u"EcrQuotiteCFATotal2", nullptr},
    {C::HCM, u"HCM", u"SupConstHc/m4", nullptr},
}};

// The optional T2 columns and the setting element that shows each.
struct TColonneOptionnelle
{
    C Genre;
    uint32_t Element;
};
constexpr std::array<TColonneOptionnelle, 4> ColonnesOptionnelles{{
    {C::T2Theorique, options_suivi_cfa::T2Theorique},
    {C::T2, options_suivi_cfa::T2Programme},
    {C::T2Realise, options_suivi_cfa::T2Realise},
    {C::EcartT2, options_suivi_cfa::EcartT2},
}};

bool DansDomaineSuivi(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return ASemaine >= 1 && ASemaine <= 52 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

int32_t MinutesSuivi(int32_t ACentiemes)
{
    return TCustomTime::CentihourToMinute(ACentiemes);
}

QString TexteMinutesSuivi(int32_t AMinutes)
{
    return AMinutes <= 0 ? QString() : TCustomTime::MinuteToString(AMinutes);
}

// A contribution as text: its centi-hours rounded to the minute, written as a duration.
QString TexteApportSuivi(int32_t ACentiemes)
{
    return TCustomTime::MinuteToString(MinutesSuivi(ACentiemes));
}

// Round to the nearest, halves to even.
int32_t ArrondiSuivi(double AValeur)
{
    return int32_t(std::nearbyint(AValeur));
}

// Each teacher's contribution of those weeks through the world; the refused teachers, each with
// the service's reason.
QStringList AppliquerApportSuivi(IMondeSuiviHebdomadaireCFA& AMonde, const std::vector<uint32_t>& AProfesseurs,
                                 int32_t AValeur, const TypeDomaine& ASemaines)
{
    QStringList refus;
    for (uint32_t p : AProfesseurs)
        if (const TStatut r = AMonde.ModifierQuotiteHebdomadaire(p, AValeur, ASemaines); !r)
            refus << QStringLiteral("%1 : %2").arg(AMonde.Professeur(p).Nom, r.Message());
    return refus;
}

void AlerterRefusApportSuivi(IMondeSuiviHebdomadaireCFA& AMonde, const QStringList& ARefus)
{
    if (!ARefus.isEmpty())
        AMonde.Alerter(Txt_(u"EcrSuiviHebdomadaireCFAApportsNonModifies") + QStringLiteral("\r\n")
                       + ARefus.join(QStringLiteral("\r\n")));
}

} // namespace

const TDefinitionColonneSuiviCFA& DefinitionColonneSuiviCFA(TypeColonneSuiviCFA AGenre)
{
    return DefinitionsColonnes[size_t(AGenre)];
}

TSuiviHebdomadaireCFA::TSuiviHebdomadaireCFA(IMondeSuiviHebdomadaireCFA& AMonde) : FMonde(AMonde) {}

bool TSuiviHebdomadaireCFA::AvecOption(uint32_t AElement) const
{
    return FOptions.Contient(TypeBitSetInterval(AElement));
}

void TSuiviHebdomadaireCFA::InitialiserListes()
{
    FOptions = FMonde.OptionsSuivi();
    FDomaineAffichage = FMonde.DomaineAffichage();
    FInfosCumul.clear();
    for (uint32_t k = 1; k <= 3; ++k)
        if (AvecOption(k))
            FInfosCumul.push_back(TypeCumulSuiviCFA(k));
    const std::vector<uint32_t> profs = FMonde.ProfesseursSelectionnes();
    FAvecHCM = profs.size() == 1 && FMonde.Professeur(profs.front()).QuotiteMensuelle > 0;
    FColonnes.clear();
    for (const TDefinitionColonneSuiviCFA& d : DefinitionsColonnes) {
        const auto optionnelle = std::find_if(ColonnesOptionnelles.begin(), ColonnesOptionnelles.end(),
                                              [&](const TColonneOptionnelle& o) { return o.Genre == d.Genre; });
        if (optionnelle != ColonnesOptionnelles.end() && !AvecOption(optionnelle->Element))
            continue;
        if (d.Genre == C::HCM && !FAvecHCM)
            continue;
        FColonnes.push_back(d.Genre);
    }
}

std::vector<int32_t> TSuiviHebdomadaireCFA::Largeurs(int32_t ANiveauLargeur, const TDimensionsSuiviCFA& D) const
{
    const int32_t L = std::clamp(ANiveauLargeur, 1, 7);
    const int32_t W = D.LargeurColonne[size_t(L - 1)];
    const int32_t hcm = W + D.SupplementHCMParNiveau * L;
    int32_t V = 9 + (FAvecHCM ? 1 : 0);
    int32_t cachees = 0;
    for (const TColonneOptionnelle& o : ColonnesOptionnelles)
        if (AvecOption(o.Element))
            ++V;
        else
            ++cachees;
    int32_t E = cachees * ArrondiSuivi(double(W) / V);
    if (!FAvecHCM)
        E += ArrondiSuivi(double(hcm) / V);
    std::vector<int32_t> r;
    for (C c : FColonnes)
        r.push_back(c == C::Semaine ? D.LargeurSemaine[size_t(L - 1)] + E : c == C::HCM ? hcm + E : W + E);
    return r;
}

// ---- the display record

void TSuiviHebdomadaireCFA::PreparerAffichageSuivi(bool ACourantSeul, uint32_t AProfesseur)
{
    FAffichage = {};
    FProfesseurs = ACourantSeul ? std::vector<uint32_t>{AProfesseur} : FMonde.ProfesseursSelectionnes();
    FPremier = {};
    for (size_t i = 0; i < FProfesseurs.size(); ++i) {
        const TProfesseurSuiviCFA p = FMonde.Professeur(FProfesseurs[i]);
        if (i == 0) {
            FPremier = p;
            FAffichage.NomRessource = p.Nom;
            for (uint8_t w = 1; w <= 52; ++w)
                FAffichage.Quotites.SetValeur(w, p.Quotites[w - 1]);
            continue;
        }
        FAffichage.NomRessource = QStringLiteral("%1 %2").arg(FProfesseurs.size()).arg(Txt_(u"SupConstEnseignants"));
        for (uint8_t w = 1; w <= 52; ++w)
            if (FAffichage.Quotites.GetValeur(w) != p.Quotites[w - 1])
                FAffichage.Quotites.SetValeur(w, -1);
    }
}

QString TSuiviHebdomadaireCFA::Titre() const
{
    return FAffichage.NomRessource + QStringLiteral(" - ") + Txt_(u"SupConstSuivi_par_semaine_de_lenseignant");
}

// ---- rows

uint32_t TSuiviHebdomadaireCFA::NombreLignes() const
{
    return AvecOption(options_suivi_cfa::PeriodeSeule) ? FDomaineAffichage.NombreSemaines() : 52;
}

uint32_t TSuiviHebdomadaireCFA::SemaineDeLigne(uint32_t ARang) const
{
    if (AvecOption(options_suivi_cfa::PeriodeSeule))
        return FDomaineAffichage.NiemeSemaine(ARang);
    return ARang >= 1 && ARang <= 52 ? ARang : 0;
}

TypeDomaine TSuiviHebdomadaireCFA::SemainesDesLignes(const std::vector<uint32_t>& ARangs) const
{
    TypeDomaine d;
    for (uint32_t r : ARangs)
        d.Ajouter(SemaineDeLigne(r));
    return d & DomainePlein;
}

// ---- totals rows

void TSuiviHebdomadaireCFA::InitialiserLignesTotauxSuivi(const std::vector<uint32_t>& ARangsSelectionnes)
{
    FDomaineCumul[0] = DomaineRealiseCFA(FMonde.RealiseSemaine(), FMonde.SemaineDuJour(), FDomaineAffichage);
    FDomaineCumul[1] = SemainesDesLignes(ARangsSelectionnes);
    FDomaineCumul[2] = DomainePlein;
}

TypeCumulSuiviCFA TSuiviHebdomadaireCFA::InfoCumul(int32_t ARang) const
{
    return ARang >= 1 && ARang <= NbInfosCumul() ? FInfosCumul[size_t(ARang - 1)] : TypeCumulSuiviCFA::Annee;
}

TypeDomaine TSuiviHebdomadaireCFA::DomaineLigneCumul(int32_t ARang) const
{
    if (ARang < 1 || ARang > NbInfosCumul())
        return DomaineVide;
    return DomaineCumul(FInfosCumul[size_t(ARang - 1)]);
}

bool TSuiviHebdomadaireCFA::Realisee(uint32_t ASemaine) const
{
    return DansDomaineSuivi(DomaineCumul(TypeCumulSuiviCFA::Realise), ASemaine);
}

// ---- figures and texts

void TSuiviHebdomadaireCFA::CalculerTotauxPremierEnseignant()
{
    FFigures = FProfesseurs.empty() ? TFiguresControleCFA{} : FMonde.FiguresProfesseur(FProfesseurs.front());
}

int32_t TSuiviHebdomadaireCFA::ValeurSemaine(TypeColonneSuiviCFA AColonne, uint32_t ASemaine) const
{
    const auto w = uint8_t(ASemaine);
    const TFiguresControleCFA& F = FFigures;
    switch (AColonne) {
    case C::Quotite: return FAffichage.Quotites.GetValeur(w);
    case C::T1: return F.HebdoT1.GetValeur(w);
    case C::T2Theorique: return F.HebdoT2Th.GetValeur(w);
    case C::T2: return F.HebdoT2.GetValeur(w);
    case C::T2Realise: return F.HebdoDisponible.GetValeur(w);
    case C::EcartT2: return F.HebdoEcartT2Th.GetValeur(w);
    case C::T3: return F.HebdoT3.GetValeur(w);
    case C::A1: return F.HebdoA1.GetValeur(w);
    case C::Total1: return F.HebdoTotal1.GetValeur(w);
    case C::HSS: return F.HebdoHSS.GetValeur(w);
    case C::A2: return F.HebdoA2.GetValeur(w);
    case C::Total2: return F.HebdoTotal2.GetValeur(w);
    case C::Semaine:
    case C::HCM: break;
    }
    return 0;
}

QString TSuiviHebdomadaireCFA::TexteApportSemaine(uint32_t ASemaine) const
{
    if (ASemaine < 1 || ASemaine > 52)
        return {};
    const int32_t v = FAffichage.Quotites.GetValeur(uint8_t(ASemaine));
    if (v == -1)
        return QStringLiteral("xx");
    return v == 0 ? QString() : TexteApportSuivi(v);
}

QString TSuiviHebdomadaireCFA::TexteSemaine(TypeColonneSuiviCFA AColonne, uint32_t ASemaine) const
{
    if (AColonne == C::Quotite)
        return TexteApportSemaine(ASemaine);
    if (ASemaine < 1 || ASemaine > 52)
        return {};
    return TexteMinutesSuivi(ValeurSemaine(AColonne, ASemaine));
}

QString TSuiviHebdomadaireCFA::TexteHCMMois(uint32_t AMois) const
{
    return TexteMinutesSuivi(FFigures.MensuelHCM.GetValeur(AMois));
}

QString TSuiviHebdomadaireCFA::TexteApportDomaine(const TypeDomaine& ADomaine) const
{
    if (ADomaine.EstVide())
        return {};
    int32_t somme = 0;
    for (uint32_t w : ADomaine.EnTableau())
        somme += FAffichage.Quotites.GetValeur(uint8_t(w));
    return somme > 0 ? TexteApportSuivi(somme) : QString();
}

QString TSuiviHebdomadaireCFA::TexteHCMDomaine(const TypeDomaine& ADomaine) const
{
    int32_t somme = 0;
    uint32_t w = 1;
    while (w <= 52) {
        const TMoisSuiviCFA m = FMonde.MoisDeSemaine(w);
        if (m.PremiereSemaine < 1 || m.PremiereSemaine > 52 || m.DerniereSemaine < w)
            break;
        const TypeDomaine mois(TypeDomaine::BitsIntervalle(m.PremiereSemaine, m.DerniereSemaine));
        if ((mois & ADomaine) == mois)
            somme += FFigures.MensuelHCM.GetValeur(m.Rang);
        w = m.DerniereSemaine + 1;
    }
    return TexteMinutesSuivi(somme);
}

TCelluleSuiviCFA TSuiviHebdomadaireCFA::CelluleSemaine(TypeColonneSuiviCFA AColonne, uint32_t ASemaine) const
{
    TCelluleSuiviCFA c;
    if (AColonne == C::Quotite) {
        c.Texte = TexteApportSemaine(ASemaine);
        return c;
    }
    if (!UnSeulProfesseur() || AColonne == C::Semaine || AColonne == C::HCM)
        return c;
    c.Texte = TexteSemaine(AColonne, ASemaine);
    if (AColonne == C::T1)
        c.Rouge = FPremier.QuotiteT1MaxHebdo > 0 && ValeurSemaine(C::T1, ASemaine) > MinutesSuivi(FPremier.QuotiteT1MaxHebdo);
    else if (AColonne == C::Total2)
        c.Rouge = c.Texte != TexteApportSemaine(ASemaine);
    return c;
}

bool TSuiviHebdomadaireCFA::RougeTotal(TypeColonneSuiviCFA AColonne, const TypeDomaine& ADomaine, int32_t ASomme) const
{
    const TFiguresControleCFA& F = FFigures;
    switch (AColonne) {
    case C::Quotite: return ASomme > F.QuotiteServiceActualisee;
    case C::T1: return ASomme > MinutesSuivi(F.QuotiteT1Actualisee);
    case C::T2Realise: return ASomme > F.HebdoT2Th.SommeSurDomaine(ADomaine);
    case C::T3: return ASomme > MinutesSuivi(F.QuotiteT3Actualisee);
    case C::Total1:
        return ASomme > MinutesSuivi(F.QuotiteT1Actualisee) + MinutesSuivi(F.QuotiteT2Actualisee)
                            + MinutesSuivi(F.QuotiteT3Actualisee) + F.TotalA1;
    default: return false;
    }
}

TCelluleSuiviCFA TSuiviHebdomadaireCFA::CelluleTotal(TypeColonneSuiviCFA AColonne, int32_t ARang) const
{
    TCelluleSuiviCFA c;
    const TypeDomaine d = DomaineLigneCumul(ARang);
    if (AColonne == C::Semaine) {
        static constexpr std::array<const char16_t*, 3> Titres{u"EcrQuotiteCFATitreLigneTotauxRealise",
                                                               u"SupConstSélection2", u"SupConstTotal1"};
        if (ARang >= 1 && ARang <= NbInfosCumul())
            c.Texte = Txt_(Titres[size_t(InfoCumul(ARang)) - 1]);
        return c;
    }
    if (d.EstVide() || !UnSeulProfesseur())
        return c;
    if (AColonne == C::HCM) {
        c.Texte = TexteHCMDomaine(d);
        return c;
    }
    int32_t somme = 0;
    for (uint32_t w : d.EnTableau())
        somme += ValeurSemaine(AColonne, w);
    if (somme <= 0)
        return c;
    c.Texte = AColonne == C::Quotite ? TexteApportSuivi(somme) : TexteMinutesSuivi(somme);
    c.Rouge = RougeTotal(AColonne, d, somme);
    return c;
}

QString TSuiviHebdomadaireCFA::HintTitre(TypeColonneSuiviCFA AColonne) const
{
    const QString ligne = QStringLiteral("\r\n");
    switch (AColonne) {
    case C::T2Theorique: return Txt_(u"EcrQuotiteCFAHintT2TheoriqueHebdo");
    case C::T2Realise: {
        const TSeuilsControleCFA s = FMonde.Seuils();
        return Txt_(u"SupConstSi_(t1_+_t2_programmé_+_t3_+_a1)_>25") + QLatin1Char(' ')
               + TCustomTime::MinuteToString(MinutesSuivi(s.SeuilHSS)) + ligne + Txt_(u"EcrQuotiteCFAHintT2RealiseHebdo2")
               + ligne + Txt_(u"EcrQuotiteCFAHintT2RealiseHebdo3");
    }
    case C::EcartT2: return Txt_(u"EcrQuotiteCFAHintEcartT2Hebdo1") + ligne + Txt_(u"EcrQuotiteCFAHintEcartT2Hebdo2");
    case C::Total1: return Txt_(u"EcrQuotiteCFAHintTotal1Hebdo");
    case C::HSS: {
        const TSeuilsControleCFA s = FMonde.Seuils();
        return Txt_(u"EcrQuotiteCFAHintHSHebdo") + QLatin1Char(' ') + TCustomTime::MinuteToString(MinutesSuivi(s.SeuilHSS))
               + QLatin1Char(' ') + Txt_(u"EcrQuotiteCFAHintHSHebdo2") + QLatin1Char(' ')
               + TCustomTime::MinuteToString(MinutesSuivi(s.MaxHSS)) + QLatin1Char(']');
    }
    case C::Total2: return Txt_(u"EcrQuotiteCFAHintTotal2Hebdo");
    case C::HCM: return Txt_(u"EcrQuotiteCFAHintHCM");
    default: return {};
    }
}

// ---- contributions

int32_t TSuiviHebdomadaireCFA::ApportParDefaut() const
{
    return FProfesseurs.empty() ? 0 : FPremier.ApportParDefaut;
}

int32_t TSuiviHebdomadaireCFA::ApportInitialSemaine(uint32_t ASemaine) const
{
    const int32_t v = ASemaine >= 1 && ASemaine <= 52 ? FAffichage.Quotites.GetValeur(uint8_t(ASemaine)) : -1;
    return v == -1 ? ApportParDefaut() : v;
}

TStatut TSuiviHebdomadaireCFA::ModifierApportHebdomadaireProfesseur(uint32_t AProfesseur, int32_t AValeur,
                                                                    const TypeDomaine& ADomaine)
{
    return FMonde.ModifierQuotiteHebdomadaire(AProfesseur, AValeur, ADomaine);
}

bool TSuiviHebdomadaireCFA::AffecterApport(int32_t AValeur, const TypeDomaine& ADomaine)
{
    IMondeSuiviHebdomadaireCFA& monde = FMonde;
    const std::weak_ptr<int> vivant = FVivant;
    const QStringList refus = AppliquerApportSuivi(monde, FProfesseurs, AValeur, ADomaine);
    PreparerAffichageSuivi(false);
    AlerterRefusApportSuivi(monde, refus);
    return !vivant.expired();
}

bool TSuiviHebdomadaireCFA::ModifierApportSemaine(uint32_t ASemaine, int32_t AValeur)
{
    if (ASemaine < 1 || ASemaine > 52)
        return true;
    FAffichage.Quotites.SetValeur(uint8_t(ASemaine), AValeur);
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return AffecterApport(AValeur, d);
}

bool TSuiviHebdomadaireCFA::AffecterApportSemainesSelectionnees(const std::vector<uint32_t>& ARangs)
{
    // In consultation nothing changes data, whoever asks.
    if (FMonde.Consultation()) {
        PreparerAffichageSuivi(false);
        return true;
    }
    int32_t valeur = ApportParDefaut();
    if (ARangs.size() == 1) {
        const uint32_t w = SemaineDeLigne(ARangs.front());
        if (w >= 1 && w <= 52 && FAffichage.Quotites.GetValeur(uint8_t(w)) != -1)
            valeur = FAffichage.Quotites.GetValeur(uint8_t(w));
    }
    // What the change needs is kept aside: the dialog may outlive the display.
    IMondeSuiviHebdomadaireCFA& monde = FMonde;
    const std::weak_ptr<int> vivant = FVivant;
    const std::vector<uint32_t> professeurs = FProfesseurs;
    const TypeDomaine semaines = SemainesDesLignes(ARangs);
    const bool valide = monde.SaisirApport(valeur) && !semaines.EstVide() && !professeurs.empty();
    if (vivant.expired()) {
        if (valide)
            AlerterRefusApportSuivi(monde, AppliquerApportSuivi(monde, professeurs, valeur, semaines));
        return false;
    }
    if (valide)
        return AffecterApport(valeur, semaines);
    PreparerAffichageSuivi(false);
    return true;
}

} // namespace orv
