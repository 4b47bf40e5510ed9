/*
 * Draws widgets into one picture with a caption beneath, and writes a picture to disk as PNG. The
 * single-widget overload wraps its argument in a list, so both go through ladoALado and then the
 * same caption drawing. Building the picture touches no file; gravaPng takes a finished QImage,
 * looks at the destination's folder, then encodes into a QSaveFile and commits it. Failures come
 * back as text, and an empty optional means the file is in place.
 */
#include "ui/graficos/imagem_com_legenda.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int Margem = 6; // px around the caption's text

// Why a file cannot be written where it should go, as far as the folder
// tells; nothing when the folder does not explain it.
std::optional<QString> causaNaPasta(const QFileInfo &destino)
{
    const QFileInfo pasta(destino.absolutePath());
    // Existence is asked first because isDir() and isWritable() are false for a missing folder
    // too, which would give the wrong cause.
    if (!pasta.exists())
        return QStringLiteral("a pasta %1 não existe").arg(pasta.filePath());
    if (!pasta.isDir())
        return QStringLiteral("%1 não é uma pasta").arg(pasta.filePath());
    if (destino.isDir())
        return QStringLiteral("%1 é uma pasta").arg(destino.filePath());
    if (!pasta.isWritable())
        return QStringLiteral("não há permissão para escrever na pasta %1").arg(pasta.filePath());
    // isWritable() is false for a file that does not exist yet, so exists() keeps a new name from
    // being reported as protected.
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

// Each widget as it shows, left to right, on the first one's background.
QImage ladoALado(const QList<QWidget *> &graficos)
{
    QList<QImage> desenhos;
    QSize tamanho(0, 0);
    for (QWidget *grafico : graficos) {
        desenhos.append(grafico->grab().toImage());
        // Pixels side by side, whatever the screen's scale.
        desenhos.back().setDevicePixelRatio(1);
        tamanho =
            QSize(tamanho.width() + desenhos.back().width(), std::max(tamanho.height(), desenhos.back().height()));
    }
    QImage juntos(tamanho, QImage::Format_ARGB32_Premultiplied);
    juntos.fill(graficos.front()->palette().color(QPalette::Window));
    QPainter pintor(&juntos);
    int x = 0;
    for (const QImage &desenho : desenhos) {
        pintor.drawImage(x, 0, desenho);
        x += desenho.width();
    }
    return juntos;
}

} // namespace

QImage imagemComLegenda(QWidget &grafico, const QString &legenda)
{
    return imagemComLegenda(QList<QWidget *>{&grafico}, legenda);
}

QImage imagemComLegenda(const QList<QWidget *> &graficos, const QString &legenda)
{
    const QWidget &estilo = *graficos.front();
    const QImage desenho = ladoALado(graficos);
    constexpr int Alinhamento = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int largura = desenho.width() - 2 * Margem;
    // The height of 1 << 20 leaves the wrapped text room to grow; the same flags measure and draw
    // it, so the lines break alike.
    const int altura = QFontMetrics(estilo.font()).boundingRect(0, 0, largura, 1 << 20, Alinhamento, legenda).height();
    const QRect areaDoTexto(Margem, desenho.height() + Margem, largura, altura);
    // QRect::bottom() is the last row inside, hence the + 1: a drawing 200 high with 30 of text
    // puts the text at rows 206 to 235 and makes the image 242 high.
    QImage imagem(desenho.width(), areaDoTexto.bottom() + 1 + Margem, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(estilo.palette().color(QPalette::Window));
    QPainter pintor(&imagem);
    pintor.drawImage(0, 0, desenho);
    pintor.setFont(estilo.font());
    pintor.setPen(estilo.palette().color(QPalette::WindowText));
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
    // Bytes still buffered are flushed here and the temporary file takes the destination's name,
    // so a full disk may show up only now.
    if (!saida.commit())
        return causaDoSistema(saida.error());
    return std::nullopt;
}
