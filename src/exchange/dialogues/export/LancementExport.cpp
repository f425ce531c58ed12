/*
 * Runs the export of the active kind into a target and turns the bytes a target wrote back into
 * text. LignesApercuExport chains the other two functions: LancerExportActif fills a memory stream
 * through the preview target, DecoderTexteExport decodes it, and the result is cut into lines.
 */
#include "exchange/dialogues/export/LancementExport.h"

#include "core/serialisation/Stream.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/Export.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/vues/ViewExportCible.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Encodage.h"
#include "runtime/application/Progression.h"

namespace orv {

bool LancerExportActif(IMondeExport& AMonde, TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible,
                       TCibleExport& ACible, Possede<TCorrespondanceExport> ACorrespondance)
{
    // The cast gives null both for no active table and for one that is no TExport, so one test
    // covers the two.
    auto* exp = dynamic_cast<TExport*>(AViewBase.GetTable());
    if (!exp || !ACorrespondance)
        return false;
    AMonde.AvecProgression([&](IProgression* AProgression) {
        AMonde.PreparerExport(*exp, AViewCible.OptionsFormat());
        exp->LancerExport(ACible, *ACorrespondance, {}, AProgression);
    });
    return true;
}

QString DecoderTexteExport(const QByteArray& AOctets, TypeEncodageExport AEncodage)
{
    // The encoding the targets wrote with, Windows-1252 for ANSI as in the file itself; the
    // byte-order mark they put first is no text.
    const TEncodage encodage = EncodageDe(AEncodage);
    const QByteArray marque = encodage.Preambule();
    return encodage.Decoder(!marque.isEmpty() && AOctets.startsWith(marque) ? AOctets.mid(marque.size()) : AOctets);
}

QStringList LignesApercuExport(IMondeExport& AMonde, TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible)
{
    // Every refusal ends in an empty list, so the caller can't tell a missing kind from a failed
    // start.
    TViewImportExportTable* table = AViewBase.ViewTable();
    if (!table || table->GetNombreChampsAExporter() == 0)
        return {};
    TMemoryStream flux;
    {
        // The target is destroyed at the end of this block, before flux is read and while the
        // stream it was given still exists.
        Possede<TCibleExport> cible = AViewCible.InitCibleExport(&flux, *table, true);
        if (!cible || !LancerExportActif(AMonde, AViewBase, AViewCible, *cible, AViewBase.CreerCorrespondanceExport()))
            return {};
    }
    QString texte = DecoderTexteExport(flux.Donnees(), AViewCible.Encodage());
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lignes = texte.split(u'\n');
    // A text ending in a line break leaves an empty last piece: "a\nb\n" splits into "a", "b" and
    // "". Empty lines between others stay.
    while (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

} // namespace orv
