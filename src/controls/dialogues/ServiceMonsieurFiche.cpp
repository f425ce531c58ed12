#include "controls/dialogues/ServiceMonsieurFiche.h"

#include "controls/dialogues/FicheTexte.h"
#include "controls/dialogues/SXMrFicheEditeur.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Possede.h"

#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace orv {

namespace {

bool IdentifiantValide(const QString& AIdentifiant)
{
    static const QRegularExpression nom(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.\\-]*$"));
    return nom.match(AIdentifiant).hasMatch() && !AIdentifiant.contains(QStringLiteral(".."));
}

} // namespace

TMonsieurFiche::TMonsieurFiche(const QString& ADossier) : FDossier(ADossier) {}

QString TMonsieurFiche::DossierParDefaut()
{
    return QStringLiteral(":/orvanel/aide");
}

QString TMonsieurFiche::LireMessage(const QString& AIdentifiant) const
{
    if (!IdentifiantValide(AIdentifiant))
        return QString();
    QFile fichier(FDossier + QLatin1Char('/') + AIdentifiant + QStringLiteral(".dfm"));
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return DepuisCp1252(fichier.readAll());
}

QString TMonsieurFiche::TitreMessageFormate(const QString& AIdentifiant)
{
    return TitreFicheTexte(LireMessage(AIdentifiant));
}

TSXMrFicheEditeur* TMonsieurFiche::CreerBoite(const QString& AIdentifiant) const
{
    const QString texte = LireMessage(AIdentifiant);
    if (texte.isEmpty())
        return nullptr;
    const TFicheTexte fiche = LireFicheTexte(texte);
    if (fiche.Classe.isEmpty())
        return nullptr;
    const IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    TSXbsSkinData* skin = gestion ? gestion->GetSkinData(1) : nullptr;
    auto boite = FairePossede<TSXMrFicheEditeur>(nullptr, TSXModeEditeur::SXMVisualisation, skin);
    boite->SetCaption(fiche.Propriete(QStringLiteral("Titre")));
    boite->CadreEditeur()->SetTexteRtf(VersCp1252(fiche.Propriete(QStringLiteral("TexteRiche"))));
    const int largeur = fiche.ProprieteEntiere(QStringLiteral("LargeurEditeur"), 0);
    const int hauteur = fiche.ProprieteEntiere(QStringLiteral("HauteurEditeur"), 0);
    if (largeur > 0)
        boite->SetClientWidth(largeur);
    if (hauteur > 0)
        boite->SetClientHeight(hauteur);
    return boite.release();
}

int32_t TMonsieurFiche::AfficherMessageFormate(const QString& AIdentifiant)
{
    if (AIdentifiant.isEmpty())
        return 0;
    // A message that cannot be read or shown leaves the answer at 0.
    try {
        const Possede<TSXMrFicheEditeur> boite(CreerBoite(AIdentifiant));
        if (!boite)
            return 0;
        return boite->Afficher(true);
    } catch (...) {
        return 0;
    }
}

} // namespace orv
