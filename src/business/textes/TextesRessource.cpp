#include "business/textes/TextesRessource.h"

#include "domain/referentiel/NomCopie.h"
#include "business/parcours/BaseCourante.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/textes/Civilites.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "values/temps/CustomTime.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

const TypeRessource& RessourceCourante()
{
    return BaseOVCourante().XiRessource()->_Courant()->Contenu;
}

// AConstruire(record) for a resource by number; empty for an unknown number.
template <class F>
QString TexteDeRessource(uint32_t ANumero, F&& AConstruire)
{
    TypeRessource r;
    return BaseOVCourante().XiRessource()->TryGet(ANumero, r) ? AConstruire(r) : QString();
}

QString Identifiant(const TypeRessource& R)
{
    return R.Identifiant.isEmpty() ? QStringLiteral(" ") : R.Identifiant;
}

QString Portable(const TypeRessource& R, bool AAvecIndicatif, bool AAvecMentionSMS)
{
    QString t = SansBlancsNiControles(R.Telephone.Portable.Numero);
    if (!t.isEmpty() && AAvecIndicatif && !R.Telephone.Portable.Indicatif.isEmpty())
        t = QLatin1Char('(') + R.Telephone.Portable.Indicatif + QStringLiteral(") ") + t;
    if (AAvecMentionSMS && R.AvecReceptionSMS) {
        if (!t.isEmpty())
            t += QStringLiteral(" - ");
        t += Txt_(u"SupConstDestinataireSMS");
    }
    return t;
}

QString NomComplet(const TypeRessource& R, bool AAvecCivilite, bool AAvecPrenom)
{
    if (R.Genre != TypeGenreRessource::Professeur)
        return QString();
    QString t = R.Nom;
    const QString prenom = SansBlancsNiControles(R.Prenom);
    if (AAvecPrenom && !t.isEmpty() && !prenom.isEmpty())
        t += QLatin1Char(' ') + prenom;
    if (AAvecCivilite) {
        QString civilite;
        NomCivilite(R.NumeroCivilite, civilite);
        if (!t.isEmpty() && !civilite.isEmpty())
            t = civilite + QLatin1Char(' ') + t;
    }
    return t;
}

QString CodeEtNom(const TypeRessource& R, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                  const QString& ASeparateur, bool AAvecPrenom)
{
    if (R.Genre != TypeGenreRessource::Professeur)
        return QString();
    const QString code = AAvecCode ? SansBlancsNiControles(R.Code) : QString();
    QString nom;
    if (AAvecNomComplet)
        nom = SansBlancsNiControles(NomComplet(R, AAvecCivilite, AAvecPrenom));
    else if (AAvecCode && code.isEmpty())
        nom = SansBlancsNiControles(R.Nom);
    if (code.isEmpty())
        return nom;
    if (nom.isEmpty())
        return code;
    return code + QLatin1Char(' ') + SansBlancsNiControles(ASeparateur + QLatin1Char(' ') + nom);
}

QString Effectif(const TypeRessource& R)
{
    return R.EffectifSaisi == 0 ? QString() : QString::number(R.EffectifSaisi);
}

uint32_t NumeroRessourceCourante()
{
    return BaseOVCourante().XiRessource()->_Courant()->Numero();
}

// For the forms given a number that need it as well as the record.
template <class F>
QString TexteDeRessourceNumero(uint32_t ANumero, F&& AConstruire)
{
    TypeRessource r;
    return BaseOVCourante().XiRessource()->TryGet(ANumero, r) ? AConstruire(r, ANumero) : QString();
}

const QString SeparateurNomRessource = QStringLiteral(" - ");

bool EstPartieOuOption(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

bool EstClasseGroupeOuPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe || EstPartieOuOption(AGenre);
}

QString DateNaissanceDe(const TypeRessource& R)
{
    return R.InfoNaissance.Date.Valeur() > 0.0 ? DateToStr(R.InfoNaissance.Date, FormatSettingsFrancais()) : QString();
}

QString NomPartitionDe(const TypeRessource& R, uint32_t ANumero)
{
    if (!EstPartieOuOption(R.Genre))
        return QString();
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t p = base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumero);
    TypePartition partition;
    if (p == 0 || !base.XiPartition()->TryGet(p, partition))
        return QString();
    return partition.Nom.isEmpty() ? Txt_(u"SupConstPartitions1") : partition.Nom;
}

QString NomClasseDe(const TypeRessource& R, uint32_t ANumero);

QString NomClasseGroupePartieDe(const TypeRessource& R, uint32_t ANumero, bool AAvecCode, bool AAvecPartition,
                                bool AAvecClasse)
{
    if (!EstClasseGroupeOuPartie(R.Genre) || R.Nom.isEmpty())
        return QString();
    QString t;
    if (AAvecCode && !R.Code.isEmpty())
        t = R.Code + QLatin1Char(' ');
    t += R.Nom;
    if (R.Genre == TypeGenreRessource::TD && AAvecPartition)
        t = QLatin1Char('<') + NomPartitionDe(R, ANumero) + QStringLiteral("> ") + t;
    if (EstPartieOuOption(R.Genre) && AAvecClasse)
        t = QLatin1Char('<') + NomClasseDe(R, ANumero) + QStringLiteral("> ") + t;
    return t;
}

QString NomClasseDe(const TypeRessource& R, uint32_t ANumero)
{
    if (!EstPartieOuOption(R.Genre))
        return QString();
    const uint32_t classe = TRelationRessources::NumeroClasseDeRessource(BaseOVCourante(), ANumero);
    TypeRessource c;
    if (classe == 0 || !BaseOVCourante().XiRessource()->TryGet(classe, c))
        return QString();
    return NomClasseGroupePartieDe(c, classe, false, false, false);
}

QString NomGroupeDe(uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t groupe = base.RequetesSalles()->NumeroGroupeDeSalles(ANumero);
    TypeRessource g;
    return groupe != 0 && base.XiRessource()->TryGet(groupe, g) ? g.Nom : QString();
}

// A number of places of the time grid as a time text; ATexte untouched for 0 or a grid without
// hours.
void TexteMaxHeures(uint32_t APlaces, bool AEnCentiemes, bool AAvecHeuresUnChiffre, const QString& ASeparateur,
                    QString& ATexte)
{
    const TParametresTemps* temps = BaseOVCourante().ParametresTemps();
    if (APlaces == 0 || !temps->PlacesParHeureValides())
        return;
    const int64_t secondes = int64_t(APlaces) * 3600 / int64_t(temps->PlacesParHeure());
    const QString heures = AAvecHeuresUnChiffre ? QStringLiteral("#0") : QStringLiteral("0");
    using F = TCustomTime::TypeFormatHeure;
    if (AEnCentiemes)
        ATexte = TCustomTime::FormaterHeure(secondes, F::FH_CentiemesHeures, QStringLiteral(","), heures,
                                            QStringLiteral("00"));
    else
        ATexte = TCustomTime::FormaterHeure(secondes, F::FH_HeuresMinutes,
                                            ASeparateur.isEmpty() ? Txt_(u"SupConstH") : ASeparateur, heures,
                                            QStringLiteral("00"));
}

void TexteQuotite(int32_t AQuotite, bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur, QString& ATexte)
{
    if (AQuotite == 0)
        return;
    // Centi-hours to seconds, plus half a minute so that the minutes are rounded.
    const int64_t secondes = int64_t(AQuotite) * 36 + 30;
    const QString heures = AAvecFormat ? QStringLiteral("#0") : QString();
    using F = TCustomTime::TypeFormatHeure;
    if (AEnCentiemes)
        ATexte = TCustomTime::FormaterHeure(secondes, F::FH_CentiemesHeures, QStringLiteral(","), heures);
    else
        ATexte = TCustomTime::FormaterHeure(
            secondes, F::FH_HeuresMinutes, ASeparateur.isEmpty() ? QString(TCustomTime::CaractereHeure()) : ASeparateur,
            heures);
}

// The resource's fields as they are for the time texts; false when it does not exist.
bool LireRessourcePourTexte(uint32_t ANumero, TypeRessource& R)
{
    return BaseOVCourante().XiRessource()->TryGet(ANumero, R);
}

QString NomCopieProprietaire(const TypeRessource& R)
{
    TypeCopieUtilisateur copie;
    return R.Proprietaire != 0 && BaseOVCourante().XiCopieUtilisateur()->TryGet(R.Proprietaire, copie) ? copie.Nom
                                                                                                      : QString();
}

QString LibelleCalendrierDe(const TypeRessource& R)
{
    TypeCalendrier c;
    return R.NumeroCalendrier != 0 && BaseOVCourante().XiCalendrier()->TryGet(R.NumeroCalendrier, c) ? c.Libelle
                                                                                                     : QString();
}

QString MasquerEmail(const QString& ATexte, bool AMasque)
{
    return AMasque ? QString(ATexte.size(), QLatin1Char('*')) : ATexte;
}

QString LibellesMatieresDe(const TypeRessource& R, uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVCourante();
    std::vector<uint32_t> matieres;
    (void)ParcourirMatieresDeRessource(base,
        R.Genre, ANumero,
        [&](void*) {
            matieres.push_back(base.XiMatiere()->_Courant()->Numero());
            return false;
        },
        nullptr);
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    QStringList libelles;
    for (uint32_t m : base.XiMatiere()->FIndexParLibelleEtCodeMatiere->TrierNumeros(matieres))
        libelles << base.XiMatiere()->Get(m).Libelle;
    return libelles.join(QStringLiteral(", "));
}

} // namespace

QString IdentifiantRessourceCourante()
{
    return Identifiant(RessourceCourante());
}

QString IdentifiantRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, Identifiant);
}

QString PrenomRessourceCourante()
{
    return SansBlancsNiControles(RessourceCourante().Prenom);
}

QString CodeRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.Code; });
}

QString TelephonePortableCompletCourant(bool AAvecIndicatif, bool AAvecMentionSMS)
{
    return Portable(RessourceCourante(), AAvecIndicatif, AAvecMentionSMS);
}

QString TelephonePortableComplet(uint32_t ANumeroRessource, bool AAvecIndicatif, bool AAvecMentionSMS)
{
    return TexteDeRessource(ANumeroRessource,
                            [&](const TypeRessource& R) { return Portable(R, AAvecIndicatif, AAvecMentionSMS); });
}

QString NomCompletRessourceCourante(bool AAvecCivilite, bool AAvecPrenom)
{
    return NomComplet(RessourceCourante(), AAvecCivilite, AAvecPrenom);
}

QString NomCompletRessource(uint32_t ANumeroRessource, bool AAvecCivilite, bool AAvecPrenom)
{
    return TexteDeRessource(ANumeroRessource,
                            [&](const TypeRessource& R) { return NomComplet(R, AAvecCivilite, AAvecPrenom); });
}

QString CodeEtNomProfesseurCourant(bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet, const QString& ASeparateur,
                                   bool AAvecPrenom)
{
    return CodeEtNom(RessourceCourante(), AAvecCode, AAvecCivilite, AAvecNomComplet, ASeparateur, AAvecPrenom);
}

QString CodeEtNomProfesseur(uint32_t ANumeroRessource, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                            const QString& ASeparateur, bool AAvecPrenom)
{
    return TexteDeRessource(ANumeroRessource, [&](const TypeRessource& R) {
        return CodeEtNom(R, AAvecCode, AAvecCivilite, AAvecNomComplet, ASeparateur, AAvecPrenom);
    });
}

QString EffectifRessourceCourante()
{
    return Effectif(RessourceCourante());
}

QString EffectifRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, Effectif);
}

QString NombreSallesRessourceCourante()
{
    return QString::number(RessourceCourante().NombreSalles);
}

QString NombreSallesRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) {
        return R.NombreSalles > 1 ? QString::number(R.NombreSalles) : QString();
    });
}

QString TitreGenreRessourceEx(uint8_t AGenre)
{
    switch (TypeGenreRessourceEx(AGenre & 0x7F)) {
    case TypeGenreRessourceEx::ProfesseurEx:
        return Txt_(u"SupConstEnseignants1");
    case TypeGenreRessourceEx::GroupeEx:
        return Txt_(u"SupConstRegroupements1");
    case TypeGenreRessourceEx::ClasseEx:
        return Txt_(u"SupConstDiplomes2");
    case TypeGenreRessourceEx::PartieEx:
        return Txt_(u"SupConstTd2");
    case TypeGenreRessourceEx::SalleEx:
        return Txt_(u"SupConstSalles1");
    case TypeGenreRessourceEx::EleveEx:
        return Txt_(u"EcrListeEleveConstEleves");
    default:
        return QString();
    }
}

QString NomRessourceCourante()
{
    return RessourceCourante().Nom;
}

QString PrenomRessourceCouranteBrut()
{
    return RessourceCourante().Prenom;
}

QString PrenomRessourceBrut(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.Prenom; });
}

QString NomJFRessourceCourante()
{
    return RessourceCourante().NomJF;
}

QString NomJFRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.NomJF; });
}

QString DateNaissanceRessourceCourante()
{
    return DateNaissanceDe(RessourceCourante());
}

QString DateNaissanceRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, DateNaissanceDe);
}

QString EmailRessourceCourante()
{
    return RessourceCourante().Email;
}

QString AdresseEmailRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.Email; });
}

QString TelephoneFixeRessourceCourante()
{
    return RessourceCourante().Telephone.Fixe;
}

QString TelephoneFixeRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.Telephone.Fixe; });
}

QString TelephonePortableRessourceCourante()
{
    return RessourceCourante().Telephone.Portable.Numero;
}

QString TelephonePortableRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.Telephone.Portable.Numero; });
}

QString IndicatifPortableRessourceCourante()
{
    return RessourceCourante().Telephone.Portable.Indicatif;
}

QString IndicatifPortableRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.Telephone.Portable.Indicatif; });
}

QString CodeClasseOuGroupeCourant()
{
    const TypeRessource& r = RessourceCourante();
    return EstClasseGroupeOuPartie(r.Genre) ? r.Code : QString();
}

QString NomEnseignantSelonParametres(uint32_t AProfesseur, const TypeParametresAffichage& AParametres)
{
    return BaseOVCourante().RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(AProfesseur, AParametres,
                                                                                     SeparateurNomRessource);
}

QString NomClasseOuGroupeSelonParametres(uint32_t ANumeroRessource, const TypeParametresAffichage& AParametres,
                                         bool AAvecChevrons)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeParametresAffichage parametres = AParametres;
    if (!AAvecChevrons)
        parametres.Inclure(TypeParametreAffichage::PAI_SansChevrons);
    if (base.XiRessource()->Existe(ANumeroRessource)
        && base.XiRessource()->GenreRessourceNumero(ANumeroRessource) == TypeGenreRessource::Groupe)
        return base.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(ANumeroRessource, parametres,
                                                                           SeparateurNomRessource);
    return base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumeroRessource, parametres,
                                                                    SeparateurNomRessource);
}

QString NomClasseOuGroupeSelonParametresCourant(const TypeParametresAffichage& AParametres, bool AAvecChevrons)
{
    return NomClasseOuGroupeSelonParametres(NumeroRessourceCourante(), AParametres, AAvecChevrons);
}

QString NomClasseGroupePartie(bool AAvecCode, bool AAvecPartition, bool AAvecClasse)
{
    return NomClasseGroupePartieDe(RessourceCourante(), NumeroRessourceCourante(), AAvecCode, AAvecPartition,
                                   AAvecClasse);
}

QString NomPartitionDeRessourceCourante()
{
    return NomPartitionDe(RessourceCourante(), NumeroRessourceCourante());
}

QString NomClasseDeRessourceCourante()
{
    return NomClasseDe(RessourceCourante(), NumeroRessourceCourante());
}

QString NomGroupeDeSallesCourant()
{
    return NomGroupeDe(NumeroRessourceCourante());
}

QString NomGroupeDeSalles(uint32_t ANumeroRessource)
{
    return TexteDeRessourceNumero(ANumeroRessource, [](const TypeRessource&, uint32_t n) { return NomGroupeDe(n); });
}

QString NomSalleAvecGroupe(bool AAvecGroupe)
{
    const TypeRessource& r = RessourceCourante();
    if (r.Genre != TypeGenreRessource::Salle || r.Nom.isEmpty())
        return QString();
    const QString groupe = AAvecGroupe ? NomGroupeDe(NumeroRessourceCourante()) : QString();
    return groupe.isEmpty() ? r.Nom : r.Nom + QStringLiteral(" (") + groupe + QLatin1Char(')');
}

void MaxHeuresJourTexteCourant(bool AEnCentiemes, bool AAvecHeuresUnChiffre, const QString& ASeparateur, QString& ATexte)
{
    TexteMaxHeures(RessourceCourante().MaxHeuresJour, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur, ATexte);
}

void MaxHeuresJourTexte(uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                        const QString& ASeparateur, QString& ATexte)
{
    TypeRessource r;
    if (LireRessourcePourTexte(ANumeroRessource, r))
        TexteMaxHeures(r.MaxHeuresJour, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur, ATexte);
}

void MaxHeuresHebdoTexteCourant(bool AEnCentiemes, bool AAvecHeuresUnChiffre, const QString& ASeparateur,
                                QString& ATexte)
{
    TexteMaxHeures(RessourceCourante().MaxHeuresHebdo, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur, ATexte);
}

void MaxHeuresHebdoTexte(uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                         const QString& ASeparateur, QString& ATexte)
{
    TypeRessource r;
    if (LireRessourcePourTexte(ANumeroRessource, r))
        TexteMaxHeures(r.MaxHeuresHebdo, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur, ATexte);
}

void QuotiteServiceTexteCourant(bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur, QString& ATexte)
{
    TexteQuotite(RessourceCourante().QuotiteService, AEnCentiemes, AAvecFormat, ASeparateur, ATexte);
}

void QuotiteServiceTexte(uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur,
                         QString& ATexte)
{
    TypeRessource r;
    if (LireRessourcePourTexte(ANumeroRessource, r))
        TexteQuotite(r.QuotiteService, AEnCentiemes, AAvecFormat, ASeparateur, ATexte);
}

QString NomProprietaireRessourceCourante()
{
    return NomCopieProprietaire(RessourceCourante());
}

QString NomProprietaireRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, NomCopieProprietaire);
}

QString NomGroupeProprietaireRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) {
        TBaseXiOV& base = BaseOVCourante();
        TypeCopieUtilisateur copie;
        TypeCopieGroupeUtilisateur groupe;
        if (R.Proprietaire == 0 || !base.XiCopieUtilisateur()->TryGet(R.Proprietaire, copie) || copie.NoCopieGroupe == 0
            || !base.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe))
            return QString();
        return groupe.Nom;
    });
}

QString LibelleCalendrierRessourceCourante()
{
    return LibelleCalendrierDe(RessourceCourante());
}

QString LibelleCalendrierRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, LibelleCalendrierDe);
}

QString EmailMasque(uint32_t ANumeroRessource, bool AMasque)
{
    return TexteDeRessource(ANumeroRessource, [&](const TypeRessource& R) { return MasquerEmail(R.Email, AMasque); });
}

QString EmailResponsableMasqueCourant(bool AMasque)
{
    return MasquerEmail(RessourceCourante().EmailResponsable, AMasque);
}

QString EmailResponsableMasque(uint32_t ANumeroRessource, bool AMasque)
{
    return TexteDeRessource(ANumeroRessource,
                            [&](const TypeRessource& R) { return MasquerEmail(R.EmailResponsable, AMasque); });
}

QString MatieresRessourceCourante()
{
    const uint32_t n = NumeroRessourceCourante();
    return TexteDeRessourceNumero(n, LibellesMatieresDe);
}

QString MatieresRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessourceNumero(ANumeroRessource, LibellesMatieresDe);
}

} // namespace orv
