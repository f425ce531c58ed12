#include "mail/reglages/OptionsEmailCommun.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

using O = TOptionsEmailCommun::TypeOrigineEnvoiMail;

const QString KCleContenuMailCommun = QStringLiteral("ContenuMailCommun");

QString CleGroupe(O AOrigine)
{
    static const char* const groupes[] = {"ListeEtudiant", "ListeEnseignant", "FicheCours",
                                          "ListeSalle",    "ListeIntervenant", "ListeAutre"};
    return KCleContenuMailCommun + QLatin1Char('.') + QLatin1String(groupes[size_t(AOrigine)]);
}

QString CleCours(const char* ANom)
{
    return KCleContenuMailCommun + QLatin1Char('.') + QLatin1String(ANom);
}

void LireChaine(const TProprietes& AProps, const QString& ACle, QString& AValeur)
{
    if (AProps.ProprieteExiste(ACle))
        AValeur = AProps.Get(ACle, AValeur);
}

} // namespace

void TOptionsEmailCommun::LireOptions(const TProprietes& AProps)
{
    FListeDestinataire.LireProps(AProps);
    for (size_t i = 0; i < NombreOrigines; ++i) {
        const QString groupe = CleGroupe(O(i));
        LireChaine(AProps, groupe + QStringLiteral(".Objet"), FInfosMail[i].Objet);
        LireChaine(AProps, groupe + QStringLiteral(".Contenu"), FInfosMail[i].Contenu);
    }
    LireChaine(AProps, CleCours("ObjetCoursSansInfos"), ObjetMailCoursSansInfos);
    LireChaine(AProps, CleCours("ContenuCoursSansInfos"), ContenuMailCoursSansInfos);
    if (AProps.ProprieteExiste(CleCours("IdentCoursSansInfos")))
        IdentMailCoursSansInfos = AProps.Get(CleCours("IdentCoursSansInfos"), IdentMailCoursSansInfos);
}

void TOptionsEmailCommun::EcrireOptions(TProprietes& AProps) const
{
    FListeDestinataire.EcrireProps(AProps);
    AProps.Affecter(KCleContenuMailCommun, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    const auto groupe = [&](O AOrigine) {
        const QString cle = CleGroupe(AOrigine);
        AProps.Affecter(cle, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
        AProps.Affecter(cle + QStringLiteral(".Objet"), TypeValeurProp::DepuisChaine(Objet(AOrigine)));
        AProps.Affecter(cle + QStringLiteral(".Contenu"), TypeValeurProp::DepuisChaine(Contenu(AOrigine)));
    };
    // The order the settings have always been written in.
    groupe(O::OrigineListeEtudiant);
    groupe(O::OrigineListeEnseignant);
    groupe(O::OrigineFicheCours);
    AProps.Affecter(CleCours("ObjetCoursSansInfos"), TypeValeurProp::DepuisChaine(ObjetMailCoursSansInfos));
    AProps.Affecter(CleCours("ContenuCoursSansInfos"), TypeValeurProp::DepuisChaine(ContenuMailCoursSansInfos));
    AProps.Affecter(CleCours("IdentCoursSansInfos"), TypeValeurProp::DepuisCardinal(IdentMailCoursSansInfos));
    groupe(O::OrigineListeSalle);
    groupe(O::OrigineListeIntervenant);
    groupe(O::OrigineListeAutre);
}

} // namespace orv
