// The program's style: what it draws in place of Fusion must look as Fusion
// draws it, and the first paint of the main window must not pay for loading
// the image plugins.
#include "app/aplicacao.h"
#include "app/janelas.h"
#include "app/programa.h"
#include "ui/Unit1.h"
#include "ui/comum.h"
#include "ui/estilo.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QColor FundoDaJanela(0xef, 0xef, 0xef);

QImage molduraDoGrupo(const QStyle &estilo, const QSize &tamanho)
{
    QImage imagem(tamanho, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(FundoDaJanela);
    QStyleOptionFrame opcao;
    opcao.rect = QRect(QPoint(0, 0), tamanho);
    opcao.fontMetrics = QFontMetrics(fonteDoPrograma());
    QPainter pintor(&imagem);
    estilo.drawPrimitive(QStyle::PE_FrameGroupBox, &opcao, &pintor);
    return imagem;
}

int maiorDiferenca(const QImage &a, const QImage &b)
{
    int maior = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            maior = std::max({maior, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return maior;
}

bool carregouPluginDeImagem()
{
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return !mapas.open(QIODevice::ReadOnly) || mapas.readAll().contains("/imageformats/");
}

} // namespace

class TestaEstilo : public QObject {
    Q_OBJECT

private slots:
    // First: any picture read by name, as Fusion reads its own, loads the
    // plugins into this process for good.
    void primeiraPinturaNaoCarregaPluginsDeImagem();
    void dicasDespertamEmMeioSegundoEmTodaJanela();
    void molduraDoGrupoComoAFusion_data();
    void molduraDoGrupoComoAFusion();
};

void TestaEstilo::primeiraPinturaNaoCarregaPluginsDeImagem()
{
    Programa programa;
    programa.mostraJanelaPrincipal();
    QVERIFY(QTest::qWaitForWindowExposed(programa.janelas().Form1));
    programa.janelas().Form1->grab();
    QVERIFY(!carregouPluginDeImagem());
}

void TestaEstilo::dicasDespertamEmMeioSegundoEmTodaJanela()
{
    Programa programa;
    for (QWidget *janela : QApplication::topLevelWidgets())
        QCOMPARE(janela->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, janela), 500);
}

void TestaEstilo::molduraDoGrupoComoAFusion_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("grupo da estação") << QSize(233, 193);
    QTest::newRow("grupo das condições") << QSize(233, 241);
    QTest::newRow("pequeno") << QSize(20, 30);
}

void TestaEstilo::molduraDoGrupoComoAFusion()
{
    QFETCH(QSize, tamanho);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    EstiloDoPrograma programa;
    QCOMPARE(programa.baseStyle()->name(), QStringLiteral("fusion"));
    QVERIFY(maiorDiferenca(molduraDoGrupo(programa, tamanho), molduraDoGrupo(*fusion, tamanho)) <= 2);
}

int main(int argc, char *argv[])
{
    Aplicacao aplicacao(argc, argv);
    TestaEstilo teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_estilo.moc"
