#include "imagem_da_passagem.h"

#include "campos.h"
#include "precisoes.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>

namespace {

constexpr int Margem = 6; // px around the caption's text

QString comUnidade(Grandeza grandeza, long double valor, char separador)
{
    return QString::fromStdString(textoComUnidade(grandeza, valor, separador));
}

// A mode's name says its bandwidth; "Outra" is followed by the one typed.
QString modoDaLegenda(const AjustesDoReceptor &ajustes, char separador)
{
    const QString nome = modosDeRecepcao(separador).at(ajustes.modo).nome;
    if (ajustes.modo != ModoOutra)
        return nome;
    return QStringLiteral("%1, %2").arg(
        nome, comUnidade(Grandeza::LarguraDeBanda, ajustes[CampoDoReceptor::Largura], separador));
}

QString receptorDaLegenda(const AjustesDoReceptor &ajustes, char separador)
{
    return QStringLiteral("Receptor: %1; figura de ruído %2; temperatura da antena %3; escala %4")
        .arg(modoDaLegenda(ajustes, separador),
             comUnidade(Grandeza::FiguraDeRuido, ajustes[CampoDoReceptor::FiguraDeRuido], separador),
             comUnidade(Grandeza::TemperaturaDaAntena, ajustes[CampoDoReceptor::TemperaturaDaAntena], separador),
             nomesDasEscalas().at(ajustes.escala));
}

// Why a file cannot be written where it should go, as far as the folder
// tells; nothing when the folder does not explain it.
std::optional<QString> causaNaPasta(const QFileInfo &destino)
{
    const QFileInfo pasta(destino.absolutePath());
    if (!pasta.exists())
        return QStringLiteral("a pasta %1 não existe").arg(pasta.filePath());
    if (!pasta.isDir())
        return QStringLiteral("%1 não é uma pasta").arg(pasta.filePath());
    if (destino.isDir())
        return QStringLiteral("%1 é uma pasta").arg(destino.filePath());
    if (!pasta.isWritable())
        return QStringLiteral("não há permissão para escrever na pasta %1").arg(pasta.filePath());
    if (destino.exists() && !destino.isWritable())
        return QStringLiteral("o arquivo está protegido contra escrita");
    return std::nullopt;
}

QString causaDoSistema(QFileDevice::FileError erro)
{
    switch (erro) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("o sistema não deu permissão para escrever o arquivo");
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError:
        return QStringLiteral("a gravação falhou no meio (disco cheio?)");
    default:
        return QStringLiteral("o sistema recusou abrir o arquivo");
    }
}

} // namespace

QString legendaDaImagem(const AssuntoDaImagem &assunto)
{
    const char separador = assunto.separador;
    return QStringLiteral("%1 — %2 MHz\n%3\n%4")
        .arg(assunto.satelite, textoFixo(assunto.frequencia, 8, 3, separador),
             receptorDaLegenda(assunto.ajustes, separador),
             assunto.quando.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

QImage imagemComLegenda(QWidget &grafico, const QString &legenda)
{
    const QImage desenho = grafico.grab().toImage();
    constexpr int Alinhamento = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int largura = desenho.width() - 2 * Margem;
    const int altura = QFontMetrics(grafico.font()).boundingRect(0, 0, largura, 1 << 20, Alinhamento, legenda).height();
    const QRect areaDoTexto(Margem, desenho.height() + Margem, largura, altura);
    QImage imagem(desenho.width(), areaDoTexto.bottom() + 1 + Margem, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(grafico.palette().color(QPalette::Window));
    QPainter pintor(&imagem);
    pintor.drawImage(0, 0, desenho);
    pintor.setFont(grafico.font());
    pintor.setPen(grafico.palette().color(QPalette::WindowText));
    pintor.drawText(areaDoTexto, Alinhamento, legenda);
    return imagem;
}

std::optional<QString> gravaPng(const QImage &imagem, const QString &arquivo)
{
    const QFileInfo destino(arquivo);
    if (const auto causa = causaNaPasta(destino))
        return causa;
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        return causaDoSistema(saida.error());
    QImageWriter escritor(&saida, "PNG");
    if (!escritor.write(imagem)) {
        saida.cancelWriting();
        return escritor.error() == QImageWriter::DeviceError
            ? causaDoSistema(QFileDevice::WriteError)
            : QStringLiteral("a imagem não pôde ser codificada em PNG");
    }
    if (!saida.commit())
        return causaDoSistema(saida.error());
    return std::nullopt;
}
