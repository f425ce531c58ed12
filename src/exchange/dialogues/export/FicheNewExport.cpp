#include "exchange/dialogues/export/FicheNewExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Stream.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/Export.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/texte/FichierSortieExport.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include <exception>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsExport
{
    int LargeurClient = 760;
    int HauteurClient = 520;
    int Marge = 12;
    int HauteurLigne = 22;
    int LargeurColonne = 170;
    int LargeurBouton = 96;
    int HauteurBouton = 26;
    int LignesApercu = 10;
};

const TDimensionsExport& Dimensions()
{
    static const TDimensionsExport d;
    return d;
}

// The text of a target's bytes: the byte-order mark decides, the ANSI page otherwise.
QString DecoderTexte(const QByteArray& AOctets, TypeEncodageExport AEncodage)
{
    std::optional<QStringConverter::Encoding> encodage = QStringConverter::encodingForData(AOctets);
    if (!encodage)
        encodage = AEncodage == TypeEncodageExport::teeUnicode ? QStringConverter::Utf16LE
                   : AEncodage == TypeEncodageExport::teeUtf8  ? QStringConverter::Utf8
                                                               : QStringConverter::System;
    QStringDecoder decodeur(*encodage);
    return decodeur.decode(AOctets);
}

} // namespace

TFicheNewExport::TFicheNewExport(IMondeExport& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FMonde(AMonde), FViewCible(FairePossede<TViewExportCibleOV>())
{
    setObjectName(QStringLiteral("FicheNewExport"));
    SetCaption(TxtOuDefaut(u"EcrExpor", QStringLiteral("Export des données")));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(); };
    const TDimensionsExport& d = Dimensions();
    QWidget* client = Client();
    const int col = d.LargeurColonne;

    CBTypeDonnees = FairePossede<TSXbsSkinComboBox>(client).release();
    CBTypeDonnees->setObjectName(QStringLiteral("CBTypeDonnees"));
    CBTypeDonnees->setGeometry(d.Marge, d.Marge, 2 * col, d.HauteurLigne);

    const auto radio = [&](const char* ANom, const QString& ATexte, int AX, int AY, int AGroupe) {
        auto* r = FairePossede<TSXSkinRadioButton>(client).release();
        r->setObjectName(QString::fromLatin1(ANom));
        r->setGeometry(AX, AY, col - 8, 20);
        r->SetCaption(ATexte);
        r->SetGroupeIndex(AGroupe);
        return r;
    };
    int y = d.Marge + d.HauteurLigne + 10;
    const int x1 = d.Marge, x2 = d.Marge + col, x3 = d.Marge + 2 * col, x4 = d.Marge + 3 * col;
    RBLongueurFixe = radio("RBLongueurFixe", TxtOuDefaut(u"EcrExporLongueurFixe", QStringLiteral("Texte en longueur fixe")), x1, y, 1);
    RBSeparateur = radio("RBSeparateur", TxtOuDefaut(u"EcrExporSeparateur", QStringLiteral("Texte avec séparateur")), x1, y + 22, 1);
    RBDBase = radio("RBDBase", TxtOuDefaut(u"EcrExporDBase", QStringLiteral("dBase")), x1, y + 44, 1);
    RBXML = radio("RBXML", TxtOuDefaut(u"EcrExporXML", QStringLiteral("XML")), x1, y + 66, 1);
    RBPointVirgule = radio("RBPointVirgule", TxtOuDefaut(u"EcrExporPointVirgule", QStringLiteral("Point-virgule")), x2, y, 2);
    RBTabulation = radio("RBTabulation", TxtOuDefaut(u"EcrExporTabulation", QStringLiteral("Tabulation")), x2, y + 22, 2);
    RBVirgule = radio("RBVirgule", TxtOuDefaut(u"EcrExporVirgule", QStringLiteral("Virgule")), x2, y + 44, 2);
    RBAutre = radio("RBAutre", TxtOuDefaut(u"EcrExporAutre", QStringLiteral("Autre")), x2, y + 66, 2);
    RBAutre->setFixedWidth(70);
    EditAutre = FairePossede<TSXbsSkinEdit>(client).release();
    EditAutre->setObjectName(QStringLiteral("EditAutre"));
    EditAutre->setGeometry(x2 + 76, y + 64, 30, d.HauteurLigne);
    EditAutre->setMaxLength(1);
    RBUtf8 = radio("RBUtf8", QStringLiteral("UTF-8"), x3, y, 3);
    RBUnicode = radio("RBUnicode", QStringLiteral("Unicode"), x3, y + 22, 3);
    RBAnsi = radio("RBAnsi", QStringLiteral("ANSI"), x3, y + 44, 3);
    CBChampsPremiereLigne = FairePossede<TSXSkinCheckBox>(client).release();
    CBChampsPremiereLigne->setObjectName(QStringLiteral("CBChampsPremiereLigne"));
    CBChampsPremiereLigne->setGeometry(x4, y, col, 20);
    CBChampsPremiereLigne->SetCaption(
        TxtOuDefaut(u"EcrExporChampsPremiereLigne", QStringLiteral("Noms des champs en première ligne")));

    y += 100;
    MemoApercu = new QPlainTextEdit(client);
    MemoApercu->setObjectName(QStringLiteral("MemoApercu"));
    MemoApercu->setReadOnly(true);
    MemoApercu->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoApercu->setGeometry(d.Marge, y, d.LargeurClient - 2 * d.Marge, d.HauteurClient - y - d.HauteurBouton - 20);

    const int yBoutons = d.HauteurClient - d.HauteurBouton - 10;
    BtnExporter = FairePossede<TSXbsSkinButton>(client).release();
    BtnExporter->setObjectName(QStringLiteral("BtnExporter"));
    BtnExporter->setGeometry(d.LargeurClient - d.Marge - 2 * d.LargeurBouton - 8, yBoutons, d.LargeurBouton,
                             d.HauteurBouton);
    BtnExporter->SetCaption(TxtOuDefaut(u"SupConstExporter", QStringLiteral("Exporter")));
    BtnExporter->OnClick = [this] { Exporter(); };
    BtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->setGeometry(d.LargeurClient - d.Marge - d.LargeurBouton, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnFermer->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    BtnFermer->SetCancel(true);
    BtnFermer->OnClick = [this] { Fermer(); };

    // The kinds of the base, the display's chosen.
    FViewBase = Creer<TViewExportBaseOV>(FMonde.Contexte(), false);
    for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i)
        CBTypeDonnees->InitAddStrComboBox(FViewBase->GetLibelleTableParPosition(i));
    const int32_t position = FViewBase->GetNombreTables() > 0
                                 ? FViewBase->ChoisirTableSelonContexte(FMonde.IdOnglet(), FMonde.IdAffichage(), false)
                                 : -1;
    CBTypeDonnees->InitIndex(position);
    if (position >= 0)
        (void)FViewBase->ActiverTable(position);
    // Without a format read, every field of the kind is chosen.
    if (FViewBase->ViewTable())
        FViewBase->ViewTable()->SetChoixTous(true);
    FViewBase->SetNombreDeLignes(false);
    AfficherOptions();

    CBTypeDonnees->OnChange = [this] { ChoisirTable(CBTypeDonnees->ItemIndex()); };
    for (TSXSkinRadioButton* r : {RBLongueurFixe, RBSeparateur, RBDBase, RBXML})
        r->OnClick = [this](TSXCustomCBRB&) { ChoixFormat(); };
    for (TSXSkinRadioButton* r : {RBPointVirgule, RBTabulation, RBVirgule, RBAutre})
        r->OnClick = [this](TSXCustomCBRB&) { ChoixSeparateur(); };
    QObject::connect(EditAutre, &QLineEdit::textChanged, this, [this] { ChoixSeparateur(); });
    for (TSXSkinRadioButton* r : {RBUtf8, RBUnicode, RBAnsi})
        r->OnClick = [this](TSXCustomCBRB&) { ChoixEncodage(); };
    CBChampsPremiereLigne->OnClick = [this](TSXCustomCBRB&) {
        FViewCible->SetAvecEntete(CBChampsPremiereLigne->Checked());
        SetParametresModifies(true);
    };

    resize(d.LargeurClient + 2 * BorderWidth(), d.HauteurClient + height() - client->height());
    FInitialisation = false;
    SetParametresModifies(false);
}

TFicheNewExport::~TFicheNewExport() = default;

void TFicheNewExport::AfficherOptions()
{
    const TViewExportCibleOV& c = *FViewCible;
    RBLongueurFixe->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceTexteLongueurFixe);
    RBSeparateur->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceTexteAvecSeparateur);
    RBDBase->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceDBASE);
    RBXML->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceXML);
    const QChar sep = c.Separateur();
    RBPointVirgule->InitialiserChecked(sep == u';');
    RBTabulation->InitialiserChecked(sep == u'\t');
    RBVirgule->InitialiserChecked(sep == u',');
    const bool autre = sep != u';' && sep != u'\t' && sep != u',';
    RBAutre->InitialiserChecked(autre);
    {
        const QSignalBlocker bloque(EditAutre);
        EditAutre->setText(autre && !sep.isNull() ? QString(sep) : QString());
    }
    RBUtf8->InitialiserChecked(c.Encodage() == TypeEncodageExport::teeUtf8);
    RBUnicode->InitialiserChecked(c.Encodage() == TypeEncodageExport::teeUnicode);
    RBAnsi->InitialiserChecked(c.Encodage() == TypeEncodageExport::teeANSI);
    CBChampsPremiereLigne->InitialiserChecked(c.AvecEntete());
}

void TFicheNewExport::SetParametresModifies(bool AValeur)
{
    FParametresModifies = AValeur;
    const bool separe = FViewCible->TypeCible() == TypeCibleExport::tceTexteAvecSeparateur;
    const bool texte = separe || FViewCible->TypeCible() == TypeCibleExport::tceTexteLongueurFixe;
    for (QWidget* w : std::initializer_list<QWidget*>{RBPointVirgule, RBTabulation, RBVirgule, RBAutre, EditAutre})
        w->setEnabled(separe);
    for (QWidget* w : std::initializer_list<QWidget*>{RBUtf8, RBUnicode, RBAnsi})
        w->setEnabled(texte);
    // Without a separator typed in "Autre" nothing is written: values would be run together.
    const bool separateurValide = !separe || !FViewCible->Separateur().isNull();
    BtnExporter->setEnabled(FViewBase->ViewTable() != nullptr && separateurValide);
    if (!FInitialisation)
        ConstruireApercu();
}

void TFicheNewExport::ChoisirTable(int32_t APosition)
{
    if (const TStatut s = FViewBase->ActiverTable(APosition); !s) {
        FMonde.Informer(s.Message());
        CBTypeDonnees->InitIndex(FViewBase->PositionCourante());
        return;
    }
    if (FViewBase->ViewTable())
        FViewBase->ViewTable()->SetChoixTous(true);
    FViewBase->SetNombreDeLignes(false);
    SetParametresModifies(true);
}

void TFicheNewExport::ChoixFormat()
{
    TypeCibleExport type = TypeCibleExport::tceTexteAvecSeparateur;
    if (RBDBase->Checked())
        type = TypeCibleExport::tceDBASE;
    else if (RBXML->Checked())
        type = TypeCibleExport::tceXML;
    else if (RBLongueurFixe->Checked())
        type = TypeCibleExport::tceTexteLongueurFixe;
    FViewCible->SetTypeCible(type);
    SetParametresModifies(true);
}

void TFicheNewExport::ChoixSeparateur()
{
    QChar sep = u';';
    if (RBTabulation->Checked())
        sep = u'\t';
    else if (RBVirgule->Checked())
        sep = u',';
    else if (RBAutre->Checked())
        sep = EditAutre->text().isEmpty() ? QChar() : EditAutre->text().at(0);
    FViewCible->SetSeparateur(sep);
    SetParametresModifies(true);
}

void TFicheNewExport::ChoixEncodage()
{
    FViewCible->SetEncodage(RBUtf8->Checked()   ? TypeEncodageExport::teeUtf8
                            : RBAnsi->Checked() ? TypeEncodageExport::teeANSI
                                                : TypeEncodageExport::teeUnicode);
    SetParametresModifies(true);
}

void TFicheNewExport::ConstruireApercu()
{
    MemoApercu->clear();
    TViewImportExportTable* table = FViewBase->ViewTable();
    auto* exp = dynamic_cast<TExport*>(FViewBase->GetTable());
    if (!table || !exp)
        return;
    try {
        TMemoryStream flux;
        {
            Possede<TCibleExport> cible = FViewCible->InitCibleExport(&flux, *table, true);
            Possede<TCorrespondanceExport> correspondance = FViewBase->CreerCorrespondanceExport();
            if (!cible || !correspondance)
                return;
            FMonde.PreparerExport(*exp, FViewCible->OptionsFormat());
            exp->LancerExport(*cible, *correspondance, {}, nullptr);
        }
        MemoApercu->setPlainText(DecoderTexte(flux.Donnees(), FViewCible->Encodage()));
    } catch (const Exception& e) {
        MemoApercu->setPlainText(e.Message());
    } catch (const std::exception& e) {
        MemoApercu->setPlainText(QString::fromUtf8(e.what()));
    }
}

QString TFicheNewExport::TexteApercu() const
{
    return MemoApercu->toPlainText();
}

bool TFicheNewExport::SpecifierDestination()
{
    TViewImportExportTable* table = FViewBase->ViewTable();
    if (!table)
        return false;
    FNomDestination = table->NomFichier();
    if (FNomDestination.isEmpty())
        FNomDestination = FViewBase->GetNomFichierTableCourante();
    QString chemin = FNomDestination;
    if (!FMonde.ChoisirFichierExport(chemin, FViewCible->GetFiltreCible(), FViewCible->GetExtensionCible(),
                                     TxtOuDefaut(u"EcrExportExporterDans", QStringLiteral("Exporter dans"))))
        return false;
    // The target's extension replaces another one, or is added to a name without one.
    const QString extension = FViewCible->GetExtensionCible();
    if (!extension.isEmpty()) {
        const QFileInfo info(chemin);
        const QString base = info.completeSuffix().isEmpty() ? chemin : chemin.left(chemin.size() - info.suffix().size() - 1);
        chemin = base + u'.' + extension;
    }
    if (QFileInfo::exists(chemin) &&
        !FMonde.Confirmer(TxtOuDefaut(u"EcrExporFormatUnFichierPresentSurDisque",
                                      QStringLiteral("Le fichier %1 existe déjà."))
                              .arg(QDir::toNativeSeparators(chemin)) +
                          u' ' +
                          TxtOuDefaut(u"EcrExporConfirmationRemplacementFichier",
                                      QStringLiteral("Voulez-vous le remplacer ?"))))
        return false;
    if (chemin != FNomDestination)
        SetParametresModifies(true);
    FNomDestination = chemin;
    table->SetNomFichier(chemin);
    return true;
}

void TFicheNewExport::Exporter()
{
    if (SpecifierDestination())
        EcrireFichier();
}

void TFicheNewExport::EcrireFichier()
{
    TViewImportExportTable* table = FViewBase->ViewTable();
    auto* exp = dynamic_cast<TExport*>(FViewBase->GetTable());
    if (!table || !exp)
        return;
    FViewBase->SetNombreDeLignes(true);
    try {
        TFichierSortieExport fichier(FNomDestination);
        {
            Possede<TCibleExport> cible = FViewCible->InitCibleExport(&fichier.Flux(), *table, false);
            Possede<TCorrespondanceExport> correspondance = FViewBase->CreerCorrespondanceExport();
            if (cible && correspondance) {
                FMonde.PreparerExport(*exp, FViewCible->OptionsFormat());
                exp->LancerExport(*cible, *correspondance, {}, nullptr);
            }
        }
        fichier.Valider();
    } catch (const Exception& e) {
        FMonde.Informer(e.Message());
    } catch (const std::exception& e) {
        FMonde.Informer(QString::fromUtf8(e.what()));
    }
    FViewBase->SetNombreDeLignes(false);
}

bool TFicheNewExport::ExporterVersClipboard()
{
    const int32_t position = FViewBase->ChoisirTableSelonContexte(FMonde.IdOnglet(), FMonde.IdAffichage(), true);
    if (const TStatut s = FViewBase->ActiverTable(position); !s) {
        FMonde.Informer(s.Message());
        return false;
    }
    auto* exp = dynamic_cast<TExport*>(FViewBase->GetTable());
    const std::optional<QStringList> titres = FMonde.TitresListeEcran();
    if (!exp || !titres) {
        FMonde.Informer(TxtOuDefaut(u"EcrExporSansListe", QStringLiteral("L'affichage courant ne montre aucune liste à copier.")));
        return false;
    }
    FViewCible->SetTypeCible(TypeCibleExport::tceClipboard);
    FViewCible->SetEncodage(TypeEncodageExport::teeUnicode);
    try {
        Possede<TCibleExport> cible = FViewCible->InitCibleExport(nullptr, *FViewBase->ViewTable(), false);
        Possede<TCorrespondanceExport> correspondance = FViewBase->CreerCorrespondanceExportDepuisEcran(*titres);
        if (!cible || !correspondance)
            return false;
        FMonde.PreparerExport(*exp, FViewCible->OptionsFormat());
        exp->LancerExport(*cible, *correspondance, {}, nullptr);
    } catch (const Exception& e) {
        FMonde.Informer(e.Message());
        return false;
    } catch (const std::exception& e) {
        FMonde.Informer(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

int32_t TFicheNewExport::Executer()
{
    FModalResult = mrCancel;
    ConstruireApercu();
    Afficher();
    return FModalResult;
}

void TFicheNewExport::Fermer()
{
    FModalResult = mrOk;
    hide();
}

void OuvrirFicheExport(IMondeExport& AMonde, bool AVersClipboard)
{
    TFicheNewExport fiche(AMonde);
    if (AVersClipboard)
        (void)fiche.ExporterVersClipboard();
    else
        (void)fiche.Executer();
}

} // namespace orv
